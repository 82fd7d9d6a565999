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

// The folder's text is in the system code page, as the wizard's fields hold it; nothing when it
// is not valid there, since it then names no file.
std::optional<std::wstring> TerminalPath(std::string folder) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const std::optional<std::wstring> wide = WideFromCodePage(folder, CP_ACP);
  if (!wide) return std::nullopt;
  return FullWidePath(*wide + L"\\" + kTerminalName);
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
  const std::optional<std::wstring> terminalPath = TerminalPath(installationFolder);
  if (!terminalPath) return false;
  const std::wstring& terminal = *terminalPath;
  const std::optional<FileIdentity> terminalIdentity = IdentityOf(terminal);
  for (ProcessEnumeration processes; const PROCESSENTRY32W* entry = processes.Current(); processes.Next()) {
    // The snapshot names each image's file: only programs called terminal.exe are worth opening.
    if (!SameFileName(entry->szExeFile, kTerminalName)) continue;
    const std::optional<std::wstring> image = ImagePath(entry->th32ProcessID);
    if (!image) continue;
    const std::optional<FileIdentity> imageIdentity = terminalIdentity ? IdentityOf(*image) : std::nullopt;
    if (imageIdentity ? *imageIdentity == *terminalIdentity : SameFileName(FullWidePath(*image), terminal)) return true;
  }
  return false;
}

}  // namespace installer
