/*
 * Text conversion, path expansion and name comparison, each resting on one Win32 call. Both
 * conversions call it twice: once to measure, and to find out whether the text converts at all,
 * then to fill a string of exactly that length.
 */
#include "wide_text.h"

namespace installer {

std::optional<std::wstring> WideFromCodePage(std::string_view text, UINT codePage) {
  // The system call fails on a zero length, so empty text is answered here and not taken for
  // invalid.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return wide;
}

std::optional<std::string> AnsiFromWide(std::wstring_view text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  BOOL usedDefault = FALSE;
  const int length =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, nullptr, &usedDefault);
  // The measuring call already tells whether a character had no exact form, so the second call
  // need not ask.
  if (length <= 0 || usedDefault) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), size, ansi.data(), length, nullptr, nullptr);
  return ansi;
}

std::wstring FullWidePath(const std::wstring& path) {
  // The longest path the wide calls take.
  constexpr DWORD kLongestPath = 32768;
  std::wstring full(kLongestPath, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), kLongestPath, full.data(), nullptr);
  // A result at or above the buffer size is the size needed, not a length written.
  if (length == 0 || length >= kLongestPath) return path;
  full.resize(length);
  return full;
}

bool SameFileName(std::wstring_view first, std::wstring_view second) {
  return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                              static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace installer
