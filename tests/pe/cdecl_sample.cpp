// A DLL whose export pops nothing (cdecl): the binary check must reject it as a stdcall export.
extern "C" __declspec(dllexport) int TaskExists(const char* folder) { return folder != nullptr; }
