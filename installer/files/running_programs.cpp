#include "running_programs.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "file_handle.h"
#include "process_handles.h"

namespace installer {
namespace {

constexpr wchar_t kTerminalName[] = L"terminal.exe";
constexpr DWORD kLongestPath = 32768;

struct FileIdentity {
  DWORD volumeSerial;
  DWORD indexHigh;
  DWORD indexLow;
  bool operator==(const FileIdentity& other) const {
    return volumeSerial == other.volumeSerial && indexHigh == other.indexHigh && indexLow == other.indexLow;
  }
};

std::optional<FileIdentity> IdentityOf(const std::wstring& path) {
  // Attributes only, sharing everything: a running program's image stays openable this way.
  FileHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!file.IsOpen() || !GetFileInformationByHandle(file.Get(), &info)) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

bool EqualCaseBlind(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

std::wstring FullPath(const std::wstring& path) {
  std::vector<wchar_t> buffer(kLongestPath);
  const DWORD length = GetFullPathNameW(path.c_str(), kLongestPath, buffer.data(), nullptr);
  if (length == 0 || length >= kLongestPath) return path;
  return std::wstring(buffer.data(), length);
}

// The folder's text is in the system code page, as the wizard's fields hold it.
std::wstring TerminalPath(std::string folder) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  folder += "\\";
  std::wstring wide(folder.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_ACP, 0, folder.data(), static_cast<int>(folder.size()), wide.data(), static_cast<int>(wide.size()))));
  return FullPath(wide + kTerminalName);
}

std::optional<std::wstring> ImagePath(DWORD processId) {
  const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return std::nullopt;
  std::vector<wchar_t> buffer(kLongestPath);
  DWORD length = kLongestPath;
  if (!QueryFullProcessImageNameW(process.Get(), 0, buffer.data(), &length)) return std::nullopt;
  return std::wstring(buffer.data(), length);
}

}  // namespace

bool TerminalRunsIn(const std::string& installationFolder) {
  const std::wstring terminal = TerminalPath(installationFolder);
  const std::optional<FileIdentity> terminalIdentity = IdentityOf(terminal);
  for (ProcessEnumeration processes; const PROCESSENTRY32W* entry = processes.Current(); processes.Next()) {
    // The snapshot names each image's file: only programs called terminal.exe are worth opening.
    if (!EqualCaseBlind(entry->szExeFile, kTerminalName)) continue;
    const std::optional<std::wstring> image = ImagePath(entry->th32ProcessID);
    if (!image) continue;
    const std::optional<FileIdentity> imageIdentity = terminalIdentity ? IdentityOf(*image) : std::nullopt;
    if (imageIdentity ? *imageIdentity == *terminalIdentity : EqualCaseBlind(FullPath(*image), terminal)) return true;
  }
  return false;
}

}  // namespace installer
