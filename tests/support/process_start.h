#pragma once
// Starting a program from a test: CreateProcessW, tried once more when Wine reports the one start
// failure that is nobody's fault.
//
// Early in a new process, Wine's loader maps the page of shared user data at its fixed address,
// 0x7ffe0000. Debian's Wine has no preloader to keep that range free, and where address space
// layout randomisation has put the loader's own heap there, the process gives up ("failed to map
// the shared user data: c0000018") before it has told the Wine server that it runs. The server
// takes it for a process that ended with code 0 during its start, and CreateProcess fails with
// ERROR_INTERNAL_ERROR (1359). Measured here: 4 in 15,000 starts of a 64-bit program, none in
// 15,000 with randomisation off; load only makes more starts. The next start is laid out afresh.

#include <windows.h>

// CreateProcessW without security attributes and environment: the test's own are inherited.
BOOL StartProcess(const wchar_t* application, wchar_t* commandLine, BOOL inheritHandles, DWORD flags,
                  const wchar_t* currentFolder, STARTUPINFOW* startup, PROCESS_INFORMATION* started);
