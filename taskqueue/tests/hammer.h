#pragma once

#include <windows.h>

#include <atomic>
#include <string>

// Calls ProcessTasks on one folder from several threads until the stop event is set or the
// deadline passes. Returns how many calls gave a result other than 0 or 1.
int HammerProcessTasks(const std::string& folder, HANDLE stop, int threads, DWORD deadline_ms);

// Entry of the second process that the concurrency test starts: this executable with
// "--hammer <folder> <stop event name> <threads>". Exits with 0 when every call gave 0 or 1.
int HammerMain(int argc, char** argv);
