#include "started_process.h"

#include <winternl.h>

#include <cstddef>
#include <vector>

#include "win32/system_text.h"
#include "win32/unique_handle.h"

namespace installer {
namespace {

// The start of the system's process parameters, laid out for our own pointer size. Wine 8 does
// not answer ProcessCommandLineInformation, so the parameters are read from the process.
struct ProcessParameters {
  ULONG maximumLength;
  ULONG length;
  ULONG flags;
  ULONG debugFlags;
  HANDLE consoleHandle;
  ULONG consoleFlags;
  HANDLE standardInput;
  HANDLE standardOutput;
  HANDLE standardError;
  UNICODE_STRING currentFolder;
  HANDLE currentFolderHandle;
  UNICODE_STRING dllPath;
  UNICODE_STRING imagePath;
  UNICODE_STRING commandLine;
};

template <class T>
bool ReadFrom(HANDLE process, const void* address, T& into) {
  SIZE_T read = 0;
  return ReadProcessMemory(process, address, &into, sizeof into, &read) && read == sizeof into;
}

std::optional<std::wstring> ReadText(HANDLE process, const UNICODE_STRING& text) {
  if (text.Length == 0) return std::wstring();
  if (!text.Buffer) return std::nullopt;
  std::vector<wchar_t> buffer(text.Length / sizeof(wchar_t));
  SIZE_T read = 0;
  if (!ReadProcessMemory(process, text.Buffer, buffer.data(), text.Length, &read) || read != text.Length)
    return std::nullopt;
  return std::wstring(buffer.begin(), buffer.end());
}

}  // namespace

std::optional<ProcessStart> HowStarted(HANDLE process, const std::wstring& program) {
  PROCESS_BASIC_INFORMATION basic{};
  ULONG length = 0;
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, &length) < 0 ||
      !basic.PebBaseAddress)
    return std::nullopt;
  PEB peb{};
  ProcessParameters parameters{};
  if (!ReadFrom(process, basic.PebBaseAddress, peb) || !peb.ProcessParameters ||
      !ReadFrom(process, peb.ProcessParameters, parameters))
    return std::nullopt;
  std::optional<std::wstring> commandLine = ReadText(process, parameters.commandLine);
  std::optional<std::wstring> folder = ReadText(process, parameters.currentFolder);
  if (!commandLine || !folder || folder->empty()) return std::nullopt;
  return ProcessStart{program, std::move(*commandLine), std::move(*folder)};
}

std::optional<std::wstring> StartAgain(const ProcessStart& start) {
  std::vector<wchar_t> commandLine(start.commandLine.begin(), start.commandLine.end());
  commandLine.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // None of our standard handles (a script's redirected error file) for the terminal to hold open.
  startup.dwFlags = STARTF_USESTDHANDLES;
  PROCESS_INFORMATION started{};
  // Out of our own job where it allows, so that the terminal outlives whatever ends us.
  DWORD flags = CREATE_BREAKAWAY_FROM_JOB;
  BOOL ok = CreateProcessW(start.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                           start.workingFolder.c_str(), &startup, &started);
  if (!ok && GetLastError() == ERROR_ACCESS_DENIED) {
    flags = 0;
    ok = CreateProcessW(start.program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        start.workingFolder.c_str(), &startup, &started);
  }
  if (!ok) return win32::SystemErrorText(GetLastError());
  const win32::KernelHandle process(started.hProcess);
  const win32::KernelHandle thread(started.hThread);
  return std::nullopt;
}

}  // namespace installer
