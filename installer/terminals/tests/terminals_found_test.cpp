// The terminals of many data folders listed in one pass: every origin.txt is opened once, however
// many installations are resolved. Opens are counted, not timed: this executable's own import of
// CreateFileW is pointed at a counter that passes every call on to the system.

#include "terminals/terminals_found.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "import_slot.h"
#include "installed_terminals.h"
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

// Counts the opens of files whose path ends in `suffix` while it lives.
class OpenCounter {
 public:
  explicit OpenCounter(const wchar_t* suffix) : slot_(ImportSlot("kernel32.dll", "CreateFileW")) {
    countedSuffix = suffix;
    countedOpens = 0;
    systemCreateFileW =
        reinterpret_cast<CreateFileWFunction>(SwapImport(slot_, reinterpret_cast<void*>(&CountingCreateFileW)));
  }
  ~OpenCounter() { SwapImport(slot_, reinterpret_cast<void*>(systemCreateFileW)); }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  int Opens() const { return countedOpens; }

 private:
  void** slot_;
};

TEST(TerminalsFound, EachOriginReadOnceForManyInstallations) {
  constexpr int kTerminals = 40;
  TempFolder temp;
  MakeInstalledTerminals(temp, kTerminals);
  // A data folder left by a terminal that is gone: read, and listed nowhere.
  temp.WriteFile(L"AppData\\MetaQuotes\\Terminal\\FEDCBA9876543210FEDCBA9876543210\\origin.txt",
                 Utf16LEWithMark(temp / L"Gone"));

  const OpenCounter counter(L"\\origin.txt");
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
