/*
 * Redirects the program's WriteFile import to a counting function and back. The counters and the
 * system's pointer are file-wide, so only one FullDisk may live at a time.
 */
#include "full_disk.h"

#include "import_slot.h"

namespace {

using WriteFileFunction = BOOL(WINAPI*)(HANDLE, LPCVOID, DWORD, LPDWORD, LPOVERLAPPED);

WriteFileFunction systemWriteFile = nullptr;
int writesLeft = 0;
int failedWrites = 0;

BOOL WINAPI WriteOnFullDisk(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
  // Pipes, consoles and empty writes spend no allowance; with 2 left, the third disk write fails.
  if (GetFileType(file) != FILE_TYPE_DISK || count == 0 || writesLeft-- > 0) {
    return systemWriteFile(file, bytes, count, written, overlapped);
  }
  ++failedWrites;
  if (written) *written = 0;
  SetLastError(ERROR_DISK_FULL);
  return FALSE;
}

void Swap(void* function) {
  void* const before = SwapImport(ImportSlot("kernel32.dll", "WriteFile"), function);
  // Kept from the first swap only: later ones can return WriteOnFullDisk, which would then call
  // itself.
  if (!systemWriteFile) systemWriteFile = reinterpret_cast<WriteFileFunction>(before);
}

}  // namespace

FullDisk::FullDisk(int writes) {
  writesLeft = writes;
  failedWrites = 0;
  Swap(reinterpret_cast<void*>(&WriteOnFullDisk));
}

FullDisk::~FullDisk() { Swap(reinterpret_cast<void*>(systemWriteFile)); }

int FullDisk::FailedWrites() const { return failedWrites; }
