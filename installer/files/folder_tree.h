#pragma once
// Folders made and removed whole; paths of any length.

#include <string>

namespace installer {

// Creates `relative` (names joined by backslashes) below `base`, which exists, one missing
// folder after another. Throws InstallError "Cannot create folder "<full path>". <system text>".
void CreateFoldersBelow(const std::wstring& base, const std::wstring& relative);

// Deletes the folder with everything in it, read-only files too. A linked folder inside (a
// junction) is unlinked, never emptied: what it points to is someone else's. False when
// anything stays.
bool RemoveFolderTree(const std::wstring& folder);

// Deletes the folder and the folders below it that hold no file, deepest first; anything that
// holds a file stays. True when the folder itself is gone.
bool RemoveEmptyFolders(const std::wstring& folder);

}  // namespace installer
