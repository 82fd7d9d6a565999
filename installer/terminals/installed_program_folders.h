#pragma once
// Where Windows' list of installed programs says each program was installed.

#include <string>
#include <vector>

namespace installer {

// The InstallLocation of every entry, the machine's and the user's, in the 32-bit and the 64-bit
// registry views, as full folder names without a trailing backslash; the same folder may come
// more than once. Entries without one, or that cannot be read, are left out.
std::vector<std::wstring> InstalledProgramFolders();

}  // namespace installer
