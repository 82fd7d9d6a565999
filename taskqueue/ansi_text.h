#pragma once

#include <optional>
#include <string>

namespace taskqueue {

// 8-bit text in the ANSI code page as UTF-16, converted as the system's 8-bit file calls convert
// their paths (no error for bytes the code page does not define). Nothing when it cannot.
std::optional<std::wstring> WidenAnsi(const std::string& text);

}  // namespace taskqueue
