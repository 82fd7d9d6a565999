/*
 * Builds the InstallError values for failed file operations, without throwing them. The open,
 * create, list and delete failures share PathError, which puts path and system reason into the
 * message itself.
 */
#include "system_error.h"

#include "core/messages.h"
#include "win32/long_path.h"

namespace installer {

std::wstring FullPathName(const std::wstring& path) { return win32::DisplayPath(win32::FullPath(path)); }

namespace {

// The error code comes in as an argument because the calls made here may overwrite the thread's
// last error.
InstallError PathError(const wchar_t* what, const std::wstring& path, DWORD error) {
  return InstallError(messages::PathFailure(what, FullPathName(path), SystemErrorText(error)));
}

}  // namespace

InstallError CannotOpenFile(const std::wstring& path, DWORD error) { return PathError(L"Cannot open file", path, error); }

InstallError CannotCreateFile(const std::wstring& path, DWORD error) {
  return PathError(L"Cannot create file", path, error);
}

InstallError CannotListFolder(const std::wstring& path, DWORD error) {
  return PathError(L"Cannot list folder", path, error);
}

InstallError CannotCreateFolder(const std::wstring& path, DWORD error) {
  return PathError(L"Cannot create folder", path, error);
}

InstallError CannotDeleteFile(const std::wstring& path, DWORD error) {
  return PathError(L"Cannot delete file", path, error);
}

InstallError StreamWriteError(const std::wstring& path, DWORD error) {
  // A short write that the system did not call a failure: the disk had no more room.
  if (error == ERROR_SUCCESS) error = ERROR_DISK_FULL;
  // Path and reason are passed beside the message instead of inside it, so the message box text
  // stays short while Detail() can name them.
  return InstallError(messages::StreamWriteError(), FullPathName(path), SystemErrorText(error));
}

}  // namespace installer
