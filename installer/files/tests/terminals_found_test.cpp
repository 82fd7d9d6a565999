// The terminals of many data folders listed in one pass: every origin.txt is opened once, however
// many installations are resolved. Opens are counted, not timed: this executable's own import of
// CreateFileW is pointed at a counter that passes every call on to the system.

#include "files/terminals_found.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "utf16_text.h"

namespace installer {
namespace {

using CreateFileWFunction = HANDLE(WINAPI*)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE);

CreateFileWFunction systemCreateFileW = nullptr;
const wchar_t* countedSuffix = L"";
int countedOpens = 0;

HANDLE WINAPI CountingCreateFileW(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                  DWORD disposition, DWORD flags, HANDLE templateFile) {
  const std::size_t length = std::wcslen(name);
  const std::size_t suffixLength = std::wcslen(countedSuffix);
  if (length >= suffixLength && _wcsicmp(name + length - suffixLength, countedSuffix) == 0) ++countedOpens;
  return systemCreateFileW(name, access, share, security, disposition, flags, templateFile);
}

// This executable's import address slot for kernel32's CreateFileW; nullptr when it imports none.
void** CreateFileWSlot() {
  const auto base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto module = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); module->Name;
       ++module) {
    if (_stricmp(reinterpret_cast<const char*>(base + module->Name), "kernel32.dll") != 0) continue;
    auto names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + module->OriginalFirstThunk);
    auto slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + module->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), "CreateFileW") == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  return nullptr;
}

void SetSlot(void** slot, void* function) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = function;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}

// Counts the opens of files whose path ends in `suffix` while it lives.
class OpenCounter {
 public:
  explicit OpenCounter(const wchar_t* suffix) : slot_(CreateFileWSlot()) {
    if (!slot_) return;
    countedSuffix = suffix;
    countedOpens = 0;
    systemCreateFileW = reinterpret_cast<CreateFileWFunction>(*slot_);
    SetSlot(slot_, reinterpret_cast<void*>(&CountingCreateFileW));
  }
  ~OpenCounter() {
    if (slot_) SetSlot(slot_, reinterpret_cast<void*>(systemCreateFileW));
  }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  bool Watching() const { return slot_ != nullptr; }
  int Opens() const { return countedOpens; }

 private:
  void** slot_;
};

std::wstring Numbered(const wchar_t* prefix, int i) {
  wchar_t name[64];
  std::swprintf(name, 64, L"%ls%04d", prefix, i);
  return name;
}

TEST(TerminalsFound, EachOriginReadOnceForManyInstallations) {
  constexpr int kTerminals = 40;
  TempFolder temp;
  for (int i = 0; i < kTerminals; ++i) {
    const std::wstring installation = L"Programs\\" + Numbered(L"Terminal ", i);
    const std::wstring data = L"AppData\\MetaQuotes\\Terminal\\" + Numbered(L"0123456789ABCDEF0123456789AB", i);
    temp.WriteFile(installation + L"\\terminal.exe", "MZ");
    temp.WriteFile(data + L"\\origin.txt", Utf16LEWithMark(temp / installation));
    temp.MakeFolder(data + L"\\MQL4\\Libraries");
    temp.MakeFolder(data + L"\\profiles\\default");
  }
  // A data folder left by a terminal that is gone: read, and listed nowhere.
  temp.WriteFile(L"AppData\\MetaQuotes\\Terminal\\FEDCBA9876543210FEDCBA9876543210\\origin.txt",
                 Utf16LEWithMark(temp / L"Gone"));

  const OpenCounter counter(L"\\origin.txt");
  ASSERT_TRUE(counter.Watching()) << "this executable imports no CreateFileW to count with";
  const std::vector<FoundTerminal> found = TerminalsFound(temp / L"AppData");

  int listed = 0;
  for (const FoundTerminal& terminal : found) {
    if (terminal.installationFolder.compare(0, temp.Path().size(), temp.Path()) != 0) continue;
    ++listed;
    EXPECT_EQ(terminal.layout, FoundLayout::DataFolder);
    EXPECT_EQ(terminal.dataFolder.substr(terminal.dataFolder.size() - 4),
              terminal.installationFolder.substr(terminal.installationFolder.size() - 4));
  }
  EXPECT_EQ(listed, kTerminals);
  EXPECT_EQ(counter.Opens(), kTerminals + 1);
}

}  // namespace
}  // namespace installer
