/*
 * Measures a string behind an unknown pointer one memory region at a time: each region's
 * protection is checked before memchr reads it, and the walk ends at the first zero or unreadable
 * region.
 */
#include "readable_text.h"

#include <windows.h>

#include <cstring>

namespace taskqueue {
namespace {

constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                            PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

bool IsReadable(const MEMORY_BASIC_INFORMATION& region) {
  // PAGE_GUARD is set beside a readable protection, so the first test alone would let it pass.
  return region.State == MEM_COMMIT && (region.Protect & kReadable) != 0 &&
         (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0;
}

}  // namespace

bool ReadableLength(const char* text, std::size_t& length) {
  length = 0;
  if (text == nullptr) return true;
  const char* from = text;
  for (;;) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(from, &region, sizeof region) == 0 || !IsReadable(region)) return false;
    // RegionSize counts from the region's base, which may lie before `from`.
    const char* end = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (const void* zero = std::memchr(from, 0, static_cast<std::size_t>(end - from))) {
      length = static_cast<std::size_t>(static_cast<const char*>(zero) - text);
      return true;
    }
    from = end;
  }
}

}  // namespace taskqueue
