/*
 * Builds one-line messages from a failed call's name, the error number and the system's
 * description, if it has one.
 */
#include "system_error_text.h"

namespace windriver {

std::string SystemErrorText(const std::string& what, DWORD error) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = what + ": error " + std::to_string(error);
  if (length != 0 && text) {
    std::string system(text, length);
    // System texts usually end in a line break, which would split the message.
    while (!system.empty() && (system.back() == '\r' || system.back() == '\n' || system.back() == ' '))
      system.pop_back();
    message += " (" + system + ")";
  }
  if (text) LocalFree(text);
  return message;
}

}  // namespace windriver
