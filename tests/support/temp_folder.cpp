/*
 * Creates uniquely named folders for tests, fills them and deletes them again, with free functions
 * to read and look up files. The UTF-16 versions do the work and pass paths through
 * win32::LongPath just before the system call; most 8-bit overloads only convert and forward to
 * them. Failures while setting up or opening throw, while failed deletions are ignored.
 */
#include "temp_folder.h"

#include <windows.h>

#include <stdexcept>

#include "handles.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace {

std::string Utf8(const std::wstring& path) { return win32::Utf8FromWide(path); }

// Deletes children before their folder, since RemoveDirectoryW takes only an empty one. The caller
// passes the long form once, and the child paths built from it keep the prefix.
void RemoveTree(const std::wstring& longPath) {
  for (win32::FindEnumeration entries(longPath + L"\\*"); entries.Current(); entries.Next()) {
    const std::wstring child = longPath + L"\\" + entries.Current()->cFileName;
    if (entries.IsFolder()) {
      RemoveTree(child);
    } else {
      // DeleteFileW refuses a read-only file, so the attributes are reset first.
      SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(child.c_str());
    }
  }
  SetFileAttributesW(longPath.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryW(longPath.c_str());
}

std::wstring SystemTempFolder() {
  std::wstring base(MAX_PATH + 1, L'\0');
  const DWORD length = GetTempPathW(static_cast<DWORD>(base.size()), base.data());
  // A length at or above the buffer size is the size needed, not a path.
  if (length == 0 || length >= base.size()) throw std::runtime_error("no temporary folder");
  base.resize(length - 1);  // without its trailing backslash
  return base;
}

// Creates a folder and its missing parents, at any depth.
void MakeFolders(const std::wstring& path) {
  const std::wstring longPath = win32::LongPath(path);
  // Past "\\?\C:\" or "\\?\UNC\server\share\": the parts that may be missing.
  std::size_t at = longPath.find(L'\\', 4);
  // In "\\?\UNC\server\share\a" the search from 8 finds the backslash after the server, at 14, and
  // the next one, after the share, at 20. In "\\?\C:\a\b" the line above has already found the
  // drive's, at 6.
  if (longPath.compare(0, 8, L"\\\\?\\UNC\\") == 0) at = longPath.find(L'\\', longPath.find(L'\\', 8) + 1);
  // Creates each parent in turn, from the top down: for "\\?\C:\a\b" that is "\\?\C:\a", and the
  // call after the loop makes the last part.
  for (at = longPath.find(L'\\', at + 1); at != std::wstring::npos; at = longPath.find(L'\\', at + 1)) {
    CreateDirectoryW(longPath.substr(0, at).c_str(), nullptr);
  }
  CreateDirectoryW(longPath.c_str(), nullptr);
  // The results of the single calls are ignored, because a parent that already exists fails as
  // well. What counts is that the folder is there at the end.
  if (!FolderExists(path)) throw std::runtime_error("cannot create folder " + Utf8(path));
}

std::wstring Wide(const std::string& ansi) { return win32::WideFromAnsi(ansi); }

}  // namespace

TempFolder::TempFolder() : TempFolder(SystemTempFolder()) {}

TempFolder::TempFolder(const std::wstring& parent) {
  MakeFolders(parent);
  const std::wstring fullParent = win32::DisplayPath(win32::FullPath(parent));
  // Shared by all TempFolder objects of the process, so that their names differ.
  static unsigned serial = 0;
  for (;;) {
    const std::wstring candidate =
        fullParent + L"\\tessaline-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    // CreateDirectoryW fails on an existing name, so success proves the folder is new. The
    // destructor relies on that, as it deletes everything inside.
    if (CreateDirectoryW(win32::LongPath(candidate).c_str(), nullptr)) {
      path_ = candidate;
      ansiPath_ = win32::AnsiFromWide(path_);
      return;
    }
    // A name already taken, perhaps by a leftover of a process with the same ID, moves on to the
    // next number; other errors would repeat for ever and so throw.
    if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create " + Utf8(candidate));
  }
}

TempFolder::~TempFolder() { RemoveTree(win32::LongPath(path_)); }

std::wstring TempFolder::operator/(const std::wstring& relative) const { return path_ + L"\\" + relative; }

void TempFolder::MakeFolder(const std::wstring& relative) const { MakeFolders(*this / relative); }

void TempFolder::WriteFile(const std::wstring& relative, const std::string& bytes) const {
  // "a\b\c.txt" creates "a\b" first; a bare file name needs no parent.
  const std::size_t slash = relative.rfind(L'\\');
  if (slash != std::wstring::npos) MakeFolder(relative.substr(0, slash));
  const std::wstring path = *this / relative;
  BOOL ok = FALSE;
  DWORD written = 0;
  {
    const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot create " + Utf8(path));
    ok = ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  // Checked after the block has ended and released the handle. A write that stored fewer bytes
  // than asked counts as failed too.
  if (!ok || written != bytes.size()) throw std::runtime_error("cannot write " + Utf8(path));
}

// Throws here rather than in the constructor, so a folder without an 8-bit name still serves the
// UTF-16 calls.
const std::string& TempFolder::AnsiPath() const {
  if (!ansiPath_) throw std::runtime_error("the temporary folder " + Utf8(path_) + " has no 8-bit name");
  return *ansiPath_;
}

std::string TempFolder::operator/(const std::string& relative) const { return AnsiPath() + "\\" + relative; }

void TempFolder::MakeFolder(const std::string& relative) const { MakeFolder(Wide(relative)); }

void TempFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
  WriteFile(Wide(relative), bytes);
}

std::string ReadFileBytes(const std::wstring& path) {
  // Shares reading and writing, so a file that another program holds open for writing can be read
  // if that program shares it too.
  const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw std::runtime_error("cannot open " + Utf8(path));
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(win32::LongPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(win32::LongPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int CountMatches(const std::wstring& pattern) {
  WIN32_FIND_DATAW entry;
  const win32::FindHandle search(FindFirstFileW(win32::LongPath(pattern).c_str(), &entry));
  if (!search) return 0;
  // Starts at 1 because FindFirstFileW has already delivered an entry. With "." and ".." counted,
  // "\*" in an empty subfolder gives 2.
  int count = 1;
  while (FindNextFileW(search.Get(), &entry)) ++count;
  return count;
}

std::wstring ExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) throw std::runtime_error("cannot tell the executable's path");
    // The returned length leaves out the terminating zero, so a complete name is shorter than the
    // buffer. Otherwise the buffer doubles, from 260 to 520 and on, and the call is repeated.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // a full buffer means the name was cut
  }
  const std::wstring full = win32::DisplayPath(path);
  return full.substr(0, full.rfind(L'\\'));
}

std::string ReadFileBytes(const std::string& path) { return ReadFileBytes(Wide(path)); }
bool FileExists(const std::string& path) { return FileExists(Wide(path)); }
bool FolderExists(const std::string& path) { return FolderExists(Wide(path)); }

// Unlike the other 8-bit overloads it does not forward: the pattern reaches FindFirstFileA as
// given, without the long form.
int CountMatches(const std::string& pattern) {
  int count = 0;
  for (FindSearch search(pattern); search.Current(); search.Next()) ++count;
  return count;
}
