// Linked only into installer_with_faults, the test twin of installer.exe: before wWinMain runs,
// the program's own imports of the kernel's file calls are pointed here, and one fault is played
// on the files below a folder, as a trader's machine would play it.
//
//   TESSALINE_FAULT_SCOPE=<folder>   only calls on paths below it count
//   TESSALINE_FAULT=full <k> <bytes>  from the k-th operation on, writes fail with "disk full" once
//                                      the bytes left are spent; a delete gives its file's room back
//   TESSALINE_FAULT=lock <k>          the k-th operation fails with a sharing violation, and so does
//                                      every later change of its file (a scanner holding it)
//   TESSALINE_FAULT=deny <k>          the same with "access denied"
//   TESSALINE_FAULT=kill <k>          the process ends right after the k-th change, no rollback
//
// An operation is a call that changes, or opens to change, a file or folder; a change is one that
// leaves a mark on the disk (a new file, bytes written, a rename, a delete, a folder).

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <map>
#include <set>
#include <string>

namespace {

enum class FaultKind { None, Full, Lock, Deny, Kill };

struct Fault {
  FaultKind kind = FaultKind::None;
  long at = 0;
  long long roomLeft = 0;  // Full: bytes writable once the fault has begun
  std::wstring scope;      // upper case, no "\\?\"
  long operations = 0;
  long changes = 0;
  bool begun = false;
  std::set<std::wstring> held;            // paths a lock or denial keeps failing
  std::map<HANDLE, std::wstring> opened;  // handles of files in scope, to their paths
};

Fault& TheFault() {
  static Fault fault;
  return fault;
}

std::wstring Comparable(const wchar_t* path) {
  if (path == nullptr) return {};
  std::wstring text(path);
  if (text.rfind(L"\\\\?\\", 0) == 0) text.erase(0, 4);
  for (wchar_t& c : text) c = static_cast<wchar_t>(towupper(c));
  return text;
}

bool InScope(const std::wstring& path) {
  const std::wstring& scope = TheFault().scope;
  return !scope.empty() && path.size() > scope.size() && path.compare(0, scope.size(), scope) == 0 &&
         path[scope.size()] == L'\\';
}

long long FileSize(const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return 0;
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Counts one operation on `path` and tells the error it fails with, 0 when it goes ahead. A lock or
// denial outlives its operation only on a path: a write through a handle fails once.
DWORD Operation(const std::wstring& path, bool change, bool onPath = true) {
  Fault& fault = TheFault();
  if (fault.kind == FaultKind::None || !InScope(path)) return 0;
  ++fault.operations;
  if (change) ++fault.changes;
  if (fault.kind == FaultKind::Kill) return 0;
  if (fault.held.count(path) != 0) return fault.kind == FaultKind::Lock ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED;
  if (fault.operations != fault.at) return 0;
  fault.begun = true;
  if (fault.kind == FaultKind::Full) return 0;
  if (onPath) fault.held.insert(path);
  return fault.kind == FaultKind::Lock ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED;
}

// After a change has been made: a killed run ends here, as if its power went.
void Changed(const std::wstring& path) {
  Fault& fault = TheFault();
  if (fault.kind == FaultKind::Kill && InScope(path) && fault.changes == fault.at) {
    TerminateProcess(GetCurrentProcess(), 9);
  }
}

bool Fails(DWORD error) {
  if (error == 0) return false;
  SetLastError(error);
  return true;
}

decltype(&CreateFileW) realCreateFile;
decltype(&WriteFile) realWriteFile;
decltype(&CloseHandle) realCloseHandle;
decltype(&MoveFileExW) realMoveFileEx;
decltype(&DeleteFileW) realDeleteFile;
decltype(&CreateDirectoryW) realCreateDirectory;
decltype(&RemoveDirectoryW) realRemoveDirectory;
decltype(&SetFileAttributesW) realSetFileAttributes;

HANDLE WINAPI FaultyCreateFile(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                               DWORD disposition, DWORD flags, HANDLE templateFile) {
  const std::wstring path = Comparable(name);
  const bool creates = disposition == CREATE_NEW || disposition == CREATE_ALWAYS ||
                       disposition == OPEN_ALWAYS || disposition == TRUNCATE_EXISTING;
  const bool writes = (access & (GENERIC_WRITE | FILE_WRITE_DATA | FILE_APPEND_DATA | DELETE)) != 0;
  if ((creates || writes) && Fails(Operation(path, creates))) return INVALID_HANDLE_VALUE;
  const HANDLE file = realCreateFile(name, access, share, security, disposition, flags, templateFile);
  if (file == INVALID_HANDLE_VALUE) return file;
  if (InScope(path)) {
    TheFault().opened[file] = path;
  } else {
    TheFault().opened.erase(file);
  }
  if (creates) Changed(path);
  return file;
}

BOOL WINAPI FaultyWriteFile(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped) {
  Fault& fault = TheFault();
  const auto opened = fault.opened.find(file);
  if (opened == fault.opened.end()) return realWriteFile(file, bytes, count, written, overlapped);
  const std::wstring path = opened->second;
  if (written != nullptr) *written = 0;
  if (Fails(Operation(path, true, false))) return FALSE;
  if (fault.kind == FaultKind::Full && fault.begun) {
    if (count > fault.roomLeft) {
      SetLastError(ERROR_DISK_FULL);
      return FALSE;
    }
    fault.roomLeft -= count;
  }
  const BOOL done = realWriteFile(file, bytes, count, written, overlapped);
  if (done) Changed(path);
  return done;
}

BOOL WINAPI FaultyCloseHandle(HANDLE handle) {
  TheFault().opened.erase(handle);
  return realCloseHandle(handle);
}

BOOL WINAPI FaultyMoveFileEx(LPCWSTR from, LPCWSTR to, DWORD flags) {
  const std::wstring source = Comparable(from);
  const std::wstring target = Comparable(to);
  Fault& fault = TheFault();
  if (fault.held.count(source) != 0 && Fails(Operation(source, true))) return FALSE;
  if (Fails(Operation(to != nullptr ? target : source, true))) return FALSE;
  const long long freed = (to != nullptr && (flags & MOVEFILE_REPLACE_EXISTING) != 0) ? FileSize(to) : 0;
  const BOOL done = realMoveFileEx(from, to, flags);
  if (done) {
    fault.roomLeft += freed;
    Changed(to != nullptr ? target : source);
  }
  return done;
}

BOOL WINAPI FaultyDeleteFile(LPCWSTR name) {
  const std::wstring path = Comparable(name);
  if (Fails(Operation(path, true))) return FALSE;
  const long long freed = FileSize(name);
  const BOOL done = realDeleteFile(name);
  if (done) {
    if (InScope(path)) TheFault().roomLeft += freed;
    Changed(path);
  }
  return done;
}

// A change of one path that only the fault can refuse: made, then counted.
template <typename Call>
BOOL PlainChange(LPCWSTR name, Call call) {
  const std::wstring path = Comparable(name);
  if (Fails(Operation(path, true))) return FALSE;
  const BOOL done = call();
  if (done) Changed(path);
  return done;
}

BOOL WINAPI FaultyCreateDirectory(LPCWSTR name, LPSECURITY_ATTRIBUTES security) {
  return PlainChange(name, [&] { return realCreateDirectory(name, security); });
}

BOOL WINAPI FaultyRemoveDirectory(LPCWSTR name) {
  return PlainChange(name, [&] { return realRemoveDirectory(name); });
}

BOOL WINAPI FaultySetFileAttributes(LPCWSTR name, DWORD attributes) {
  return PlainChange(name, [&] { return realSetFileAttributes(name, attributes); });
}

// Points the executable's import slot of `name` at `replacement`; returns what it held.
template <typename Function>
void Redirect(const char* name, Function replacement, Function& original) {
  auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  original = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
  for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name != 0;
       ++library) {
    if (library->OriginalFirstThunk == 0) continue;
    auto* named = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
    auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; named->u1.AddressOfData != 0; ++named, ++slot) {
      if (IMAGE_SNAP_BY_ORDINAL(named->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + named->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) != 0) continue;
      DWORD protection = 0;
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
      original = reinterpret_cast<Function>(slot->u1.Function);
      slot->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
    }
  }
}

FaultKind KindNamed(const std::string& word) {
  if (word == "full") return FaultKind::Full;
  if (word == "lock") return FaultKind::Lock;
  if (word == "deny") return FaultKind::Deny;
  if (word == "kill") return FaultKind::Kill;
  return FaultKind::None;
}

struct FaultyFileCalls {
  FaultyFileCalls() {
    char described[200] = {};
    wchar_t scope[MAX_PATH] = {};
    if (GetEnvironmentVariableA("TESSALINE_FAULT", described, sizeof described) == 0 ||
        GetEnvironmentVariableW(L"TESSALINE_FAULT_SCOPE", scope, MAX_PATH) == 0) {
      return;
    }
    char word[16] = {};
    long at = 0;
    long long room = 0;
    if (std::sscanf(described, "%15s %ld %lld", word, &at, &room) < 2) return;
    Fault& fault = TheFault();
    fault.kind = KindNamed(word);
    fault.at = at;
    fault.roomLeft = room;
    fault.scope = Comparable(scope);
    while (!fault.scope.empty() && fault.scope.back() == L'\\') fault.scope.pop_back();
    if (fault.kind == FaultKind::None) return;
    Redirect("CreateFileW", &FaultyCreateFile, realCreateFile);
    Redirect("WriteFile", &FaultyWriteFile, realWriteFile);
    Redirect("CloseHandle", &FaultyCloseHandle, realCloseHandle);
    Redirect("MoveFileExW", &FaultyMoveFileEx, realMoveFileEx);
    Redirect("DeleteFileW", &FaultyDeleteFile, realDeleteFile);
    Redirect("CreateDirectoryW", &FaultyCreateDirectory, realCreateDirectory);
    Redirect("RemoveDirectoryW", &FaultyRemoveDirectory, realRemoveDirectory);
    Redirect("SetFileAttributesW", &FaultySetFileAttributes, realSetFileAttributes);
  }
};

const FaultyFileCalls faultyFileCalls;

}  // namespace
