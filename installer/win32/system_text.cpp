#include "system_text.h"

#include <iterator>

#include "core/decimal_text.h"
#include "core/message_text.h"

namespace win32 {

std::wstring SystemErrorText(DWORD error) {
  wchar_t text[1024];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                      text, static_cast<DWORD>(std::size(text)), nullptr);
  std::wstring trimmed = installer::TrimSystemErrorText(std::wstring(text, length));
  // Not std::to_wstring: it would link the wide printf family into a small download.
  if (trimmed.empty()) return L"Error " + installer::WideDecimalText(error);
  return trimmed;
}

}  // namespace win32
