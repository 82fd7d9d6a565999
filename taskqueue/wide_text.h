#pragma once
// UTF-16 text on the process heap. The library is built without exceptions and without the C++
// runtime's strings: a failed allocation is a result, which the exports turn into their error code.

#include <windows.h>

#include <cstddef>

namespace taskqueue {

class WideText {
 public:
  WideText() = default;
  ~WideText();
  WideText(WideText&& other) noexcept;
  WideText& operator=(WideText&& other) noexcept;
  WideText(const WideText&) = delete;
  WideText& operator=(const WideText&) = delete;

  // Lengthens the text by `length` characters, which the caller writes through the returned
  // pointer. Nothing, the text unchanged, when memory runs out.
  wchar_t* Extend(std::size_t length);
  // Both return false, the text unchanged, when memory runs out.
  bool Append(const wchar_t* text, std::size_t length);
  bool Append(const wchar_t* text);

  // Zero-terminated; "" while empty.
  const wchar_t* Get() const { return data_ ? data_ : L""; }
  std::size_t Length() const { return length_; }

 private:
  wchar_t* data_ = nullptr;
  std::size_t length_ = 0;
  std::size_t capacity_ = 0;  // characters, the terminating zero included
};

// folder + "\" + name; false when memory runs out.
bool JoinPath(const WideText& folder, const wchar_t* name, WideText& path);

}  // namespace taskqueue
