#include "system_error.h"

#include <vector>

#include "core/message_text.h"

namespace installer {

std::string FullPathName(const std::string& path) {
  std::vector<char> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length == 0) return path;
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length);
  }
}

std::string SystemErrorText(DWORD error) {
  char text[1024];
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                      0, text, sizeof text, nullptr);
  return TrimSystemErrorText(std::string(text, length));
}

namespace {

InstallError FileError(const char* verb, const std::string& path, DWORD error) {
  return InstallError(std::string(verb) + " file \"" + FullPathName(path) + "\". " + SystemErrorText(error));
}

}  // namespace

InstallError CannotOpenFile(const std::string& path, DWORD error) { return FileError("Cannot open", path, error); }

InstallError CannotCreateFile(const std::string& path, DWORD error) {
  return FileError("Cannot create", path, error);
}

InstallError StreamWriteError() { return InstallError("Stream write error"); }

}  // namespace installer
