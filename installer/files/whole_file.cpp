#include "whole_file.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/paths.h"
#include "core/temporary_name.h"
#include "system_error.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"

namespace installer {

namespace {

// A replace that meets a sharing or access violation is tried again for a while: virus scanners
// and indexers hold freshly written files open for a moment.
constexpr int kReplaceTries = 5;
constexpr DWORD kReplacePauseMs = 50;

// A file this run creates, deleted again unless kept: a temporary that took its profile's place, a
// copy written whole.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  ~TemporaryFile() {
    if (!path_.empty()) DeleteFileW(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::wstring& Path() const { return path_; }
  void Own(std::wstring path) { path_ = std::move(path); }
  void Keep() { path_.clear(); }

 private:
  std::wstring path_;
};

// A new file beside the profile, so that the rename stays in one folder. Its name is short,
// whatever the profile's name, so that it fits wherever the profile fits, and no "*.chr"
// enumeration matches it. Creation errors are the profile's.
win32::KernelHandle CreateTemporaryBeside(const std::wstring& path, const std::wstring& longPath,
                                          TemporaryFile& temporary) {
  const std::wstring folder = FolderOf(longPath);
  // Names still taken, by a run that was stopped before the next one swept them away, are
  // stepped over.
  for (unsigned attempt = 0;; ++attempt) {
    std::wstring temporaryPath = PathIn(folder, TemporaryFileName(attempt));
    win32::KernelHandle file(CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file) {
      temporary.Own(std::move(temporaryPath));
      return file;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS || attempt == kLastTemporaryNumber) throw CannotCreateFile(path, error);
  }
}

win32::KernelHandle OpenSharedToRead(const std::wstring& path) {
  // Shared for everything: a terminal may hold the file open while it runs.
  return win32::KernelHandle(CreateFileW(win32::LongPath(path).c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<std::string> ReadUpTo(const win32::KernelHandle& file, std::size_t maxBytes) {
  std::string bytes(maxBytes, '\0');
  DWORD read = 0;
  if (!bytes.empty() && !ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
    return std::nullopt;
  }
  bytes.resize(read);
  return bytes;
}

bool ReplaceIsWorthRetrying(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

}  // namespace

std::string ReadWholeFile(const std::wstring& path) {
  const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw CannotOpenFile(path, GetLastError());

  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) throw CannotOpenFile(path, GetLastError());
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    DWORD chunk = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - got, 1u << 24));
    if (!ReadFile(file.Get(), &bytes[got], wanted, &chunk, nullptr)) throw CannotOpenFile(path, GetLastError());
    if (chunk == 0) break;  // the file shrank meanwhile
    got += chunk;
  }
  bytes.resize(got);
  return bytes;
}

std::optional<std::string> ReadWholeFileAtMost(const std::wstring& path, std::size_t maxBytes) {
  const win32::KernelHandle file = OpenSharedToRead(path);
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
  if (size.QuadPart > static_cast<LONGLONG>(maxBytes)) return std::nullopt;
  return ReadUpTo(file, static_cast<std::size_t>(size.QuadPart));
}

std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes) {
  const win32::KernelHandle file = OpenSharedToRead(path);
  if (!file) return std::nullopt;
  return ReadUpTo(file, maxBytes);
}

void ReplaceWholeFile(const std::wstring& path, std::string_view text) {
  const std::wstring longPath = win32::LongPath(path);
  // A read-only profile stays as it is: a rename would replace it under Wine, not on Windows.
  const DWORD attributes = GetFileAttributesW(longPath.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    throw CannotCreateFile(path, ERROR_ACCESS_DENIED);
  }

  TemporaryFile temporary;  // declared first, so it is deleted after its handle is closed
  win32::KernelHandle file = CreateTemporaryBeside(path, longPath, temporary);

  DWORD written = 0;
  if (!WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
      written != text.size()) {
    throw StreamWriteError(path, GetLastError());
  }
  // On disk before the rename, so that a crash leaves either the old text or the new one.
  if (!FlushFileBuffers(file.Get()) || !file.Close()) throw StreamWriteError(path, GetLastError());
  // A new file is already a plain archived one; anything more (hidden, system) is carried over.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & ~(FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NORMAL))) {
    SetFileAttributesW(temporary.Path().c_str(), attributes);
  }

  // A rename over the old profile, not ReplaceFile: Wine's ReplaceFile deletes the old file
  // before it moves the new one in, so a crash there would leave no profile at all.
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(temporary.Path().c_str(), longPath.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      temporary.Keep();
      return;
    }
    const DWORD error = GetLastError();
    if (attempt == kReplaceTries || !ReplaceIsWorthRetrying(error)) throw CannotCreateFile(path, error);
    Sleep(kReplacePauseMs);
  }
}

void CreateWholeFile(const std::wstring& path, std::string_view bytes) {
  const std::wstring longPath = win32::LongPath(path);
  TemporaryFile written;  // a short file must not pass for a copy: deleted unless complete
  win32::KernelHandle file(
      CreateFileW(longPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw CannotCreateFile(path, GetLastError());
  written.Own(longPath);
  DWORD count = 0;
  if (!WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr) ||
      count != bytes.size() || !FlushFileBuffers(file.Get()) || !file.Close()) {
    throw StreamWriteError(path, GetLastError());
  }
  written.Keep();
}

}  // namespace installer
