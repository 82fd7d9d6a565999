#pragma once

#include <cstddef>

namespace taskqueue {

// The length of a zero-terminated string that the caller may have passed as any pointer at all.
// Without structured exception handling a bad pointer cannot be caught once touched, so the pages
// are checked with VirtualQuery first (committed, readable, no guard page) up to the terminating
// zero. Null reads as empty text; false when the string cannot be read.
bool ReadableLength(const char* text, std::size_t& length);

}  // namespace taskqueue
