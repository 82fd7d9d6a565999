#include "running_programs.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "file_identity.h"
#include "process_handles.h"
#include "wide_text.h"

namespace installer {
namespace {

constexpr wchar_t kTerminalName[] = L"terminal.exe";
constexpr DWORD kLongestPath = 32768;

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
    if (!SameFileName(entry->szExeFile, kTerminalName)) continue;
    const std::optional<std::wstring> image = ImagePath(entry->th32ProcessID);
    if (!image) continue;
    const std::optional<FileIdentity> imageIdentity = terminalIdentity ? IdentityOf(*image) : std::nullopt;
    if (imageIdentity ? *imageIdentity == *terminalIdentity : SameFileName(FullPath(*image), terminal)) return true;
  }
  return false;
}

}  // namespace installer
