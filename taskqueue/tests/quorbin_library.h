#pragma once
// Quorbin.dll called through its stdcall exports, the way the expert calls it: in the 32-bit tree
// the package's copy, the file traders get.

#include <windows.h>

#include <string>

#include "quorbin.h"

class QuorbinLibrary {
 public:
  // Throws std::runtime_error when the library or an export is missing.
  QuorbinLibrary();
  ~QuorbinLibrary();
  QuorbinLibrary(const QuorbinLibrary&) = delete;
  QuorbinLibrary& operator=(const QuorbinLibrary&) = delete;

  int TaskExists(const char* folder) const { return task_exists_(folder); }
  int ProcessTasks(const char* folder) const { return process_tasks_(folder, kReservedNoise); }

 private:
  // The library must not read the reserved argument: pass something that would hurt if it did.
  static constexpr int kReservedNoise = 0x5EED;

  HMODULE module_;
  decltype(&::TaskExists) task_exists_;
  decltype(&::ProcessTasks) process_tasks_;
};

// One instance per process.
const QuorbinLibrary& Quorbin();
