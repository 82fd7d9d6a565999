#pragma once
// The one listing of the folders in a folder; paths of any length.

#include <windows.h>

#include <string>
#include <vector>

namespace installer {

struct Subfolders {
  std::vector<std::wstring> names;  // in the file system's order, "." and ".." left out
  DWORD error = 0;  // the system's code when the listing stopped short, a missing folder included
};

// Each caller decides what a listing that stopped short means: a run refuses, housekeeping goes on
// with what it found.
Subfolders ListSubfolders(const std::wstring& folder);

}  // namespace installer
