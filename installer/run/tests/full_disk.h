#pragma once
// A disk that fills, for this test program's own writes: while a FullDisk lives, each WriteFile
// to a file that the program's code makes, past the ones still allowed, stores nothing and fails
// with ERROR_DISK_FULL, as on a disk with no room left. It swaps WriteFile's entry in the
// program's import table: the system, its libraries and other programs see no change.

#include <windows.h>

class FullDisk {
 public:
  explicit FullDisk(int writesLeft = 0);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  int FailedWrites() const;
};
