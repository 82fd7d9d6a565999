#pragma once
// Text files that a terminal or an editor writes, in any encoding of SplitEncoding.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// 8-bit text of the ANSI code page, as DecodeText takes it; nothing when not valid there.
std::optional<std::u16string> FromAnsiCodePage(std::string_view bytes);

// The whole file as text; nothing when ReadWholeFileAtMost gives nothing, the file is empty or its
// bytes are not valid in their encoding.
std::optional<std::wstring> ReadTextFileAtMost(const std::wstring& path, std::size_t maxBytes);

}  // namespace installer
