/*
 * Overrides one per-program registry value for the lifetime of an object and undoes it afterwards.
 * The constructor saves the old value before writing "N"; the destructor writes it back, or
 * deletes the value if there was none, then removes keys left empty. Both do nothing unless Wine
 * is detected.
 */
#include "wine_window_manager.h"

#include <windows.h>

namespace windriver {
namespace {

constexpr char kValueName[] = "Managed";

class RegistryKey {
 public:
  explicit RegistryKey(const std::string& path) {
    // Opens the key or creates it along with missing parents, so even a mere look can leave an
    // empty key behind. On failure Get() returns null, which callers must check.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                        nullptr, &key_, nullptr) != ERROR_SUCCESS)
      key_ = nullptr;
  }
  ~RegistryKey() {
    if (key_) RegCloseKey(key_);
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;
  HKEY Get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

std::optional<std::string> ReadString(HKEY key, const char* name) {
  char value[64] = {};
  // One byte is held back because registry strings may be stored without a terminator; the zeroed
  // buffer then still ends the text.
  DWORD size = sizeof value - 1;
  DWORD type = 0;
  if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  return std::string(value);
}

void WriteString(HKEY key, const char* name, const std::string& value) {
  // The size of a REG_SZ value includes its terminating null, hence the extra byte.
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
}

void DeleteKeyIfEmpty(const std::string& path) {
  DWORD subKeys = 1, values = 1;
  {
    // The inner block closes this handle before the key is deleted below.
    RegistryKey key(path);
    if (!key.Get() || RegQueryInfoKeyA(key.Get(), nullptr, nullptr, nullptr, &subKeys, nullptr,
                                       nullptr, &values, nullptr, nullptr, nullptr,
                                       nullptr) != ERROR_SUCCESS)
      return;
  }
  if (subKeys == 0 && values == 0) RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
}

}  // namespace

bool RunningUnderWine() {
  // ntdll is already loaded in every process, so no library reference is taken; only Wine's ntdll
  // exports this function.
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

UnmanagedWindowsUnderWine::UnmanagedWindowsUnderWine(const std::string& exeFileName)
    : keyPath_("Software\\Wine\\AppDefaults\\" + exeFileName + "\\X11 Driver") {
  if (!RunningUnderWine()) return;
  RegistryKey key(keyPath_);
  if (!key.Get()) return;
  previous_ = ReadString(key.Get(), kValueName);
  WriteString(key.Get(), kValueName, "N");
  // Set only once the override has been attempted, so the destructor leaves the registry alone
  // after an early return.
  active_ = true;
}

UnmanagedWindowsUnderWine::~UnmanagedWindowsUnderWine() {
  if (!active_) return;
  {
    RegistryKey key(keyPath_);
    if (!key.Get()) return;
    if (previous_)
      WriteString(key.Get(), kValueName, *previous_);
    else
      RegDeleteValueA(key.Get(), kValueName);
  }
  DeleteKeyIfEmpty(keyPath_);
  // The inner key must go first, since its parent counts as empty only without it. Cutting at the
  // last backslash leaves the path ending in the program's name, e.g. "installer.exe".
  DeleteKeyIfEmpty(keyPath_.substr(0, keyPath_.rfind('\\')));
}

}  // namespace windriver
