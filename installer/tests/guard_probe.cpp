// Loads a DLL by its bare name, as a system library or toolkit would, after the installer's start
// guard or without it:  guard_probe.exe NAME [--guarded]
// Exit code: 0 loaded, 1 not loaded, 2 wrong arguments.

#include <windows.h>

#include <cstring>

#include "start_guard.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "--guarded") != 0)) return 2;
  if (argc == 3) installer::GuardStart();
  return LoadLibraryA(argv[1]) != nullptr ? 0 : 1;
}
