// Stands in for a program left running: sets the event named by its first argument once it runs,
// then sleeps in a wait, using no processor time, until the event named by its second is set.

#include <windows.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
  const HANDLE end = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
  if (!ready || !end) return 3;
  SetEvent(ready);
  CloseHandle(ready);
  const DWORD waited = WaitForSingleObject(end, INFINITE);
  CloseHandle(end);
  return waited == WAIT_OBJECT_0 ? 0 : 4;
}
