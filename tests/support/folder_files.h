#pragma once
// Every file below a folder with its bytes, by its path relative to the folder, and every folder
// (its path and a backslash, no bytes): tells that a run left a tree as it found it, or as another
// run left the same tree. Paths of any length.

#include <map>
#include <string>

using FolderFiles = std::map<std::wstring, std::string>;

// Throws std::runtime_error when a folder cannot be listed or a file cannot be read.
FolderFiles FilesBelow(const std::wstring& folder);
