#pragma once

#include <cstddef>

#include "wide_text.h"

namespace taskqueue {

// 8-bit text in the ANSI code page as UTF-16, converted as the system's 8-bit file calls convert
// their paths (no error for bytes the code page does not define). False when it cannot.
bool WidenAnsi(const char* text, std::size_t length, WideText& wide);

}  // namespace taskqueue
