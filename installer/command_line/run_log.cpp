#include "run_log.h"

#include <windows.h>

#include "core/decimal_text.h"
#include "files/system_error.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

std::string TimeStamp() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const auto two = [](WORD value) { return DecimalText(value, 2); };
  return DecimalText(now.wYear, 4) + "-" + two(now.wMonth) + "-" + two(now.wDay) + " " + two(now.wHour) + ":" +
         two(now.wMinute) + ":" + two(now.wSecond);
}

// Line breaks inside a message (the two-line refusal) stay on one log line.
std::string OneLine(const std::wstring& text) {
  std::string line = win32::Utf8FromWide(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

void WriteAll(HANDLE file, const std::string& bytes) {
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

RunLog::RunLog(const std::optional<std::wstring>& path) {
  if (!path) return;
  // Readers may look while it runs; a second writer would interleave its lines with ours.
  file_.Reset(CreateFileW(win32::LongPath(*path).c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES, FILE_SHARE_READ,
                          nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file_) throw CannotCreateFile(*path, GetLastError());
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file_.Get(), &size) && size.QuadPart == 0) WriteAll(file_.Get(), kUtf8Mark);
}

void RunLog::Note(const std::wstring& line) {
  if (!file_) return;
  WriteAll(file_.Get(), TimeStamp() + "  " + OneLine(line) + "\r\n");
}

}  // namespace installer
