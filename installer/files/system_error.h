#pragma once
// Messages that name a file and carry the system's own text for the failure.

#include <windows.h>

#include <string>

#include "install_error.h"
#include "win32/system_text.h"

namespace installer {

// The path as the system expands it to a full one, as users write it; the path itself when that fails.
std::wstring FullPathName(const std::wstring& path);

using win32::SystemErrorText;

// "Cannot open file "<full path>". <system text>"
InstallError CannotOpenFile(const std::wstring& path, DWORD error);
// "Cannot create file "<full path>". <system text>"
InstallError CannotCreateFile(const std::wstring& path, DWORD error);
// "Cannot list folder "<full path>". <system text>"
InstallError CannotListFolder(const std::wstring& path, DWORD error);
// "Cannot create folder "<full path>". <system text>"
InstallError CannotCreateFolder(const std::wstring& path, DWORD error);
// "Cannot delete file "<full path>". <system text>"
InstallError CannotDeleteFile(const std::wstring& path, DWORD error);
// A write to `path` that stored fewer bytes than asked, such as on a full disk.
InstallError StreamWriteError(const std::wstring& path, DWORD error);

}  // namespace installer
