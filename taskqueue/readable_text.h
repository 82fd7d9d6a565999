#pragma once

#include <optional>
#include <string>

namespace taskqueue {

// Copies a zero-terminated string that the caller may have passed as any pointer at all. Without
// structured exception handling a bad pointer cannot be caught once touched, so the pages are
// checked with VirtualQuery first (committed, readable, no guard page) up to the terminating
// zero. Null reads as empty text; an unreadable string gives nothing.
std::optional<std::string> CopyReadableText(const char* text);

}  // namespace taskqueue
