#include "text_file.h"

#include <windows.h>

#include "core/text_encoding.h"
#include "small_file.h"
#include "win32/wide_text.h"

namespace installer {

std::optional<std::wstring> ReadSmallTextFile(const std::wstring& path, std::size_t maxBytes) {
  const std::optional<std::string> bytes = ReadSmallFile(path, maxBytes);
  if (!bytes) return std::nullopt;
  const std::optional<EncodedText> text = SplitByteOrderMark(*bytes, maxBytes);
  if (!text) return std::nullopt;
  switch (text->encoding) {
    case TextEncoding::Utf16LE: {
      const std::u16string units = Utf16LEUnits(text->body);
      return std::wstring(units.begin(), units.end());
    }
    case TextEncoding::Utf8:
      return win32::WideFromCodePage(text->body, CP_UTF8);
    case TextEncoding::Ansi:
      return win32::WideFromCodePage(text->body, CP_ACP);
  }
  return std::nullopt;
}

}  // namespace installer
