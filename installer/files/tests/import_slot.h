#pragma once
// The test program's own import slots of system functions: a test puts a function of its own in
// one to watch or to fail the calls that the program's code makes, while the system, its libraries
// and other programs see no change.

#include <windows.h>

// The slot by the names the linker wrote ("kernel32.dll", "WriteFile"); throws std::runtime_error
// when the program imports no such function.
void** ImportSlot(const char* library, const char* function);

// Puts `function` in the slot; returns what was there.
void* SwapImport(void** slot, void* function);
