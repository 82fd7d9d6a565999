#pragma once
// The one owner of Win32 handles: a handle kind is a traits type saying what "none" is and how
// it is let go, so that every error path closes what it opened.

#include <windows.h>
#include <tlhelp32.h>

#include <utility>

namespace win32 {

template <class Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(Traits::IsValid(handle) ? handle : Traits::None()) {}
  ~UniqueHandle() { Reset(); }
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Traits::None())) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, Traits::None());
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return Traits::IsValid(handle_); }

  void Reset(Handle handle = Traits::None()) {
    if (Traits::IsValid(handle_)) Traits::Close(handle_);
    handle_ = Traits::IsValid(handle) ? handle : Traits::None();
  }
  // Lets go now; false when the system reports a failure (a delayed write, for one).
  bool Close() {
    if (!Traits::IsValid(handle_)) return true;
    return Traits::Close(std::exchange(handle_, Traits::None())) != 0;
  }

 private:
  Handle handle_ = Traits::None();
};

// Files, processes, jobs, snapshots: calls report failure with null or INVALID_HANDLE_VALUE.
struct KernelTraits {
  using Handle = HANDLE;
  static Handle None() { return nullptr; }
  static bool IsValid(Handle handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
  static BOOL Close(Handle handle) { return CloseHandle(handle); }
};

struct FindTraits {
  using Handle = HANDLE;
  static Handle None() { return INVALID_HANDLE_VALUE; }
  static bool IsValid(Handle handle) { return handle != INVALID_HANDLE_VALUE; }
  static BOOL Close(Handle handle) { return FindClose(handle); }
};

struct GdiObjectTraits {
  using Handle = HGDIOBJ;
  static Handle None() { return nullptr; }
  static bool IsValid(Handle handle) { return handle != nullptr; }
  static BOOL Close(Handle handle) { return DeleteObject(handle); }
};

struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle None() { return nullptr; }
  static bool IsValid(Handle handle) { return handle != nullptr; }
  static BOOL Close(Handle handle) { return RegCloseKey(handle) == ERROR_SUCCESS; }
};

using KernelHandle = UniqueHandle<KernelTraits>;
using FindHandle = UniqueHandle<FindTraits>;
using GdiObject = UniqueHandle<GdiObjectTraits>;
using RegistryKey = UniqueHandle<RegistryKeyTraits>;

}  // namespace win32
