#pragma once
// Paths past 260 characters. Every file call of the installer goes through LongPath: the "\\?\"
// form lifts the limit on every Windows the terminals run on, where the manifest's long-path
// setting needs Windows 10 1607 and a policy that traders' machines rarely have switched on.

#include <string>

namespace win32 {

// The path as the system expands it to a full one (no length limit); the path itself when that fails.
std::wstring FullPath(const std::wstring& path);

// The "\\?\" form of the full path ("\\?\UNC\server\share\..." for a share), which the wide
// calls take at any length. A path already in that form is returned as it is.
std::wstring LongPath(const std::wstring& path);

// The path without a "\\?\" prefix, as users write it.
std::wstring DisplayPath(const std::wstring& path);

// The folder's full path as users write it, without a trailing backslash unless it is a drive's
// root: one spelling for "C:\MT4\" and "C:\MT4".
std::wstring FullFolderName(const std::wstring& folder);

}  // namespace win32
