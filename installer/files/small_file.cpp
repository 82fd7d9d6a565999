/*
 * Reads a small file whole, or just the start of any file, with a single ReadFile call. Both
 * readers open through OpenToRead and share ReadUpTo; failure is an empty optional, distinct from
 * an empty file.
 */
#include "small_file.h"

#include <windows.h>

#include "win32/long_path.h"
#include "win32/unique_handle.h"

namespace installer {

namespace {

win32::KernelHandle OpenToRead(const std::wstring& path) {
  // Shared for everything: the terminal may hold these files open while it runs.
  return win32::KernelHandle(CreateFileW(win32::LongPath(path).c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<std::string> ReadUpTo(const win32::KernelHandle& file, std::size_t maxBytes) {
  std::string bytes(maxBytes, '\0');
  DWORD read = 0;
  // With zero bytes to read the call is skipped and the result is an empty string, not a failure.
  if (!bytes.empty() && !ReadFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) {
    return std::nullopt;
  }
  // Asking for 100 bytes of a 30-byte file sets read to 30, and the unused zeros are cut off.
  bytes.resize(read);
  return bytes;
}

}  // namespace

std::optional<std::string> ReadSmallFile(const std::wstring& path, std::size_t maxBytes) {
  const win32::KernelHandle file = OpenToRead(path);
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.Get(), &size)) return std::nullopt;
  // Checked before the buffer is allocated; a file of exactly maxBytes still passes.
  if (size.QuadPart > static_cast<LONGLONG>(maxBytes)) return std::nullopt;
  return ReadUpTo(file, static_cast<std::size_t>(size.QuadPart));
}

std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes) {
  const win32::KernelHandle file = OpenToRead(path);
  if (!file) return std::nullopt;
  return ReadUpTo(file, maxBytes);
}

}  // namespace installer
