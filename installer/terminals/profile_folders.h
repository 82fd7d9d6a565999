#pragma once
// The profile folders of a terminal: one folder per profile below its profiles folder.

#include <string>
#include <vector>

#include "core/terminal_layout.h"

namespace installer {

// The active profile folder first, then the other folders directly below the profiles folder in
// the file system's order. Throws InstallError when the profiles folder cannot be listed.
std::vector<std::wstring> ProfileFolders(const Terminal& terminal);

}  // namespace installer
