#pragma once
// Whether a path names a folder or a file.

#include <string>

namespace installer {

bool IsFolder(const std::string& path);
bool IsFile(const std::string& path);  // anything but a folder

}  // namespace installer
