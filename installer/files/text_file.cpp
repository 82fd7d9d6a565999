#include "text_file.h"

#include <windows.h>

#include "core/text_encoding.h"
#include "whole_file.h"
#include "win32/wide_text.h"

namespace installer {

std::optional<std::u16string> FromAnsiCodePage(std::string_view bytes) {
  const std::optional<std::wstring> text = win32::WideFromCodePage(bytes, CP_ACP);
  if (!text) return std::nullopt;
  return std::u16string(text->begin(), text->end());
}

std::optional<std::wstring> ReadTextFileAtMost(const std::wstring& path, std::size_t maxBytes) {
  const std::optional<std::string> bytes = ReadWholeFileAtMost(path, maxBytes);
  if (!bytes) return std::nullopt;
  const std::optional<EncodedText> encoded = SplitEncoding(*bytes, maxBytes);
  if (!encoded) return std::nullopt;
  const std::optional<std::u16string> text = DecodeText(*encoded, FromAnsiCodePage);
  if (!text) return std::nullopt;
  return std::wstring(text->begin(), text->end());
}

}  // namespace installer
