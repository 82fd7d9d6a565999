#pragma once
// Folder paths as a folder tree shows them: a root, then one name per level.

#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// "D:\A\B" gives "D:\", "A", "B"; "D:\" gives "D:\" alone. A root keeps its backslash.
std::vector<std::wstring> FolderLevels(std::wstring_view fullPath);

// The path of a sub-folder: no backslash doubled after a root.
std::wstring SubFolderPath(std::wstring_view folder, std::wstring_view name);

}  // namespace toolkit
