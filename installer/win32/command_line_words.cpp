#include "command_line_words.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <stdexcept>

namespace win32 {
namespace {

struct LocalFreeDeleter {
  void operator()(wchar_t** arguments) const { LocalFree(arguments); }
};

// Folders are typed with a final backslash, and the system's rules read `C:\MT4\"` as an escaped
// quote that swallows every argument after it; dropping a final quote afterwards cannot undo that.
// No value of ours can hold a quote (file names cannot), so each run of backslashes before a quote
// is doubled: CommandLineToArgvW then gives the backslashes as written and takes the quote as one.
std::wstring WithLiteralBackslashes(const wchar_t* commandLine) {
  std::wstring line;
  std::size_t backslashes = 0;
  for (const wchar_t* c = commandLine; *c != L'\0'; ++c) {
    if (*c == L'"') line.append(backslashes, L'\\');
    backslashes = *c == L'\\' ? backslashes + 1 : 0;
    line += *c;
  }
  return line;
}

}  // namespace

std::vector<std::wstring> CommandLineWords(const wchar_t* commandLine) {
  int count = 0;
  const std::unique_ptr<wchar_t*, LocalFreeDeleter> arguments(
      CommandLineToArgvW(WithLiteralBackslashes(commandLine).c_str(), &count));
  if (!arguments) throw std::runtime_error("Cannot read the command line");
  if (count < 2) return {};
  return std::vector<std::wstring>(arguments.get() + 1, arguments.get() + count);
}

}  // namespace win32
