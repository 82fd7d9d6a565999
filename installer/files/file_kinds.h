#pragma once
// Whether a path names a folder or a file; paths of any length.

#include <string>

namespace installer {

bool IsFolder(const std::wstring& path);
bool IsFile(const std::wstring& path);  // anything but a folder

}  // namespace installer
