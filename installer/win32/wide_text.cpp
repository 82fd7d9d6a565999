/*
 * Converts between UTF-16 and 8-bit text and compares file names without regard to case. Both
 * directions measure with a null buffer, allocate, then convert with the same flags. The public
 * functions differ in the code page and in whether text that does not fit is refused or replaced.
 */
#include "wide_text.h"

namespace win32 {
namespace {

std::string NarrowFromWide(std::wstring_view text, UINT codePage, DWORD flags, BOOL* usedDefault) {
  // The system rejects a size of zero, so empty text is answered before the call and does not look
  // like a failure.
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, usedDefault);
  if (length <= 0) return std::string();
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, flags, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

// Nothing when the system takes none of the bytes as text of the code page.
std::optional<std::wstring> WideFrom(std::string_view text, UINT codePage, DWORD flags) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

std::optional<std::wstring> WideFromCodePage(std::string_view text, UINT codePage) {
  // The flag makes the measuring call fail on an invalid byte, which WideFrom reports as nothing.
  return WideFrom(text, codePage, MB_ERR_INVALID_CHARS);
}

std::wstring WideFromAnsi(std::string_view text) { return WideFrom(text, CP_ACP, 0).value_or(std::wstring()); }

std::optional<std::string> AnsiFromWide(std::wstring_view text) {
  if (text.empty()) return std::string();
  BOOL usedDefault = FALSE;
  // Without this flag a similar-looking character could be put in while usedDefault stays FALSE.
  std::string ansi = NarrowFromWide(text, CP_ACP, WC_NO_BEST_FIT_CHARS, &usedDefault);
  // Empty text has already returned above, so an empty result here means the conversion failed.
  if (ansi.empty() || usedDefault) return std::nullopt;
  return ansi;
}


// The system does not accept a usedDefault pointer for UTF-8, hence the null.
std::string Utf8FromWide(std::wstring_view text) { return NarrowFromWide(text, CP_UTF8, 0, nullptr); }

std::wstring WideFromUtf8(std::string_view text) { return WideFrom(text, CP_UTF8, 0).value_or(std::wstring()); }

bool SameFileName(std::wstring_view first, std::wstring_view second) {
  // Case is folded one UTF-16 unit for one: names of other lengths never match.
  return first.size() == second.size() &&
         CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                              static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

std::wstring FoldedFileName(std::wstring_view name) {
  std::wstring folded(name);
  if (!folded.empty()) CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
  return folded;
}

bool HasExtension(std::wstring_view fileName, std::wstring_view extension) {
  // The length test comes first to keep the subtraction from wrapping; "a.chr" with ".chr"
  // compares from index 1.
  return fileName.size() >= extension.size() &&
         SameFileName(fileName.substr(fileName.size() - extension.size()), extension);
}

}  // namespace win32
