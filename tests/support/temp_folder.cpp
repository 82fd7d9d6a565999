#include "temp_folder.h"

#include <windows.h>

#include <stdexcept>

#include "handles.h"

namespace {

void RemoveTree(const std::string& path) {
  for (FindSearch search(path + "\\*"); search.Current(); search.Next()) {
    const WIN32_FIND_DATAA& entry = *search.Current();
    const std::string name = entry.cFileName;
    if (name == "." || name == "..") continue;
    const std::string child = path + "\\" + name;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveTree(child);
    } else {
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(child.c_str());
    }
  }
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  RemoveDirectoryA(path.c_str());
}

std::string SystemTempFolder() {
  char base[MAX_PATH];
  const DWORD length = GetTempPathA(MAX_PATH, base);
  if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no temporary folder");
  return std::string(base, length - 1);  // without its trailing backslash
}

// Creates a folder and its missing parents.
void MakeFolders(const std::string& path) {
  for (std::size_t at = path.find('\\', 3); at != std::string::npos; at = path.find('\\', at + 1)) {
    CreateDirectoryA(path.substr(0, at).c_str(), nullptr);
  }
  CreateDirectoryA(path.c_str(), nullptr);
}

}  // namespace

TempFolder::TempFolder() : TempFolder(SystemTempFolder()) {}

TempFolder::TempFolder(const std::string& parent) {
  MakeFolders(parent);
  static unsigned serial = 0;
  for (;;) {
    const std::string candidate =
        parent + "\\tessaline-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
    if (CreateDirectoryA(candidate.c_str(), nullptr)) {
      path_ = candidate;
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create " + candidate);
  }
}

TempFolder::~TempFolder() { RemoveTree(path_); }

std::string TempFolder::operator/(const std::string& relative) const { return path_ + "\\" + relative; }

void TempFolder::MakeFolder(const std::string& relative) const {
  std::string path = path_;
  std::size_t from = 0;
  while (from <= relative.size()) {
    const std::size_t to = relative.find('\\', from);
    path += "\\" + relative.substr(from, to == std::string::npos ? std::string::npos : to - from);
    CreateDirectoryA(path.c_str(), nullptr);
    if (to == std::string::npos) break;
    from = to + 1;
  }
  if (!FolderExists(path)) throw std::runtime_error("cannot create folder " + path);
}

void TempFolder::WriteFile(const std::string& relative, const std::string& bytes) const {
  const std::size_t slash = relative.rfind('\\');
  if (slash != std::string::npos) MakeFolder(relative.substr(0, slash));
  const std::string path = *this / relative;
  BOOL ok = FALSE;
  DWORD written = 0;
  {
    const UniqueHandle file(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) throw std::runtime_error("cannot create " + path);
    ok = ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  if (!ok || written != bytes.size()) throw std::runtime_error("cannot write " + path);
}

std::string ReadFileBytes(const std::string& path) {
  const UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw std::runtime_error("cannot open " + path);
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int CountMatches(const std::string& pattern) {
  int count = 0;
  for (FindSearch search(pattern); search.Current(); search.Next()) ++count;
  return count;
}

std::string ExecutableFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) throw std::runtime_error("cannot tell the executable's path");
  const std::string full(path, length);
  return full.substr(0, full.rfind('\\'));
}
