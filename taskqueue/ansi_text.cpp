/*
 * Widens ANSI text into a temporary that replaces the caller's text only after the whole
 * conversion succeeds, so a failure leaves `wide` as it was.
 */
#include "ansi_text.h"

#include <windows.h>

#include <climits>
#include <utility>

namespace taskqueue {

bool WidenAnsi(const char* text, std::size_t length, WideText& wide) {
  // Empty input succeeds without touching `wide`.
  if (length == 0) return true;
  if (length > INT_MAX) return false;
  const int size = static_cast<int>(length);
  const int wideLength = MultiByteToWideChar(CP_ACP, 0, text, size, nullptr, 0);
  if (wideLength <= 0) return false;
  WideText converted;
  wchar_t* added = converted.Extend(static_cast<std::size_t>(wideLength));
  if (!added || MultiByteToWideChar(CP_ACP, 0, text, size, added, wideLength) != wideLength) return false;
  wide = std::move(converted);
  return true;
}

}  // namespace taskqueue
