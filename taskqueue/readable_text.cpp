#include "readable_text.h"

#include <windows.h>

#include <cstring>

namespace taskqueue {
namespace {

constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                            PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

bool IsReadable(const MEMORY_BASIC_INFORMATION& region) {
  return region.State == MEM_COMMIT && (region.Protect & kReadable) != 0 &&
         (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) == 0;
}

}  // namespace

std::optional<std::string> CopyReadableText(const char* text) {
  if (text == nullptr) return std::string();
  const char* from = text;
  for (;;) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(from, &region, sizeof region) == 0 || !IsReadable(region)) return std::nullopt;
    const char* end = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
    if (const void* zero = std::memchr(from, 0, static_cast<std::size_t>(end - from))) {
      return std::string(text, static_cast<const char*>(zero));
    }
    from = end;
  }
}

}  // namespace taskqueue
