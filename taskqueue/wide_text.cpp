/*
 * Grows one zero-terminated UTF-16 buffer on the process heap. Both Append forms and JoinPath end
 * up in Extend, the only place that allocates, so the terminator and the capacity are kept there.
 * Moves hand the block over and leave the source empty, so one object frees it.
 */
#include "wide_text.h"

#include <cstdint>
#include <cwchar>
#include <utility>

namespace taskqueue {

WideText::~WideText() {
  if (data_) HeapFree(GetProcessHeap(), 0, data_);
}

WideText::WideText(WideText&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      length_(std::exchange(other.length_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

WideText& WideText::operator=(WideText&& other) noexcept {
  if (this != &other) {
    if (data_) HeapFree(GetProcessHeap(), 0, data_);
    data_ = std::exchange(other.data_, nullptr);
    length_ = std::exchange(other.length_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }
  return *this;
}

wchar_t* WideText::Extend(std::size_t length) {
  const std::size_t needed = length_ + length + 1;
  // The first test catches a sum that wrapped round, the second a byte count that would: with a
  // 32-bit size_t and 2-byte characters, needed may reach 2147483647.
  if (needed <= length_ || needed > SIZE_MAX / sizeof(wchar_t)) return nullptr;
  if (needed > capacity_) {
    const std::size_t bytes = needed * sizeof(wchar_t);
    // A failed HeapReAlloc leaves the old block valid, so data_ changes only after the check.
    void* grown = data_ ? HeapReAlloc(GetProcessHeap(), 0, data_, bytes) : HeapAlloc(GetProcessHeap(), 0, bytes);
    if (!grown) return nullptr;
    data_ = static_cast<wchar_t*>(grown);
    capacity_ = needed;
  }
  wchar_t* added = data_ + length_;
  length_ += length;
  data_[length_] = L'\0';
  return added;
}

bool WideText::Append(const wchar_t* text, std::size_t length) {
  wchar_t* added = Extend(length);
  if (!added) return false;
  std::wmemcpy(added, text, length);
  return true;
}

bool WideText::Append(const wchar_t* text) { return Append(text, std::wcslen(text)); }

// Appends to whatever path already holds; a failure midway keeps the parts added before it.
bool JoinPath(const WideText& folder, const wchar_t* name, WideText& path) {
  return path.Append(folder.Get(), folder.Length()) && path.Append(L"\\", 1) && path.Append(name);
}

}  // namespace taskqueue
