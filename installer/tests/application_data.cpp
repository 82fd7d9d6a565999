/*
 * Points the current user's AppData registry values at another folder and puts the former values
 * back at the end. The constructor saves each key's value before overwriting it, and the saved
 * list is all that Restore works from. A failure part-way restores the keys already done before it
 * throws, since C++ runs no destructor for an object whose constructor threw.
 */
#include "application_data.h"

#include <stdexcept>

#include "win32/unique_handle.h"

namespace {

constexpr const wchar_t* kValueName = L"AppData";

// "User Shell Folders" may hold variables (REG_EXPAND_SZ); "Shell Folders" holds the plain path.
constexpr struct {
  const wchar_t* key;
  DWORD type;
} kShellFolders[] = {
    {L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders", REG_EXPAND_SZ},
    {L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", REG_SZ},
};

// An empty owner when the key cannot be opened.
win32::RegistryKey OpenKey(const wchar_t* path) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key,
                      nullptr) != ERROR_SUCCESS) {
    return win32::RegistryKey();
  }
  return win32::RegistryKey(key);
}

LSTATUS Write(HKEY key, DWORD type, const void* bytes, std::size_t size) {
  return RegSetValueExW(key, kValueName, 0, type, static_cast<const BYTE*>(bytes), static_cast<DWORD>(size));
}

}  // namespace

RedirectedApplicationData::RedirectedApplicationData(const std::wstring& folder) {
  for (const auto& shellFolders : kShellFolders) {
    const win32::RegistryKey key = OpenKey(shellFolders.key);
    if (!key) {
      Restore();
      throw std::runtime_error("cannot open a shell folders key");
    }
    Saved saved{shellFolders.key, std::nullopt};
    DWORD type = 0, size = 0;
    // The first query passes no buffer and yields the size in bytes; the second fills a vector of
    // that size.
    if (RegQueryValueExW(key.Get(), kValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      Value previous{type, std::vector<BYTE>(size)};
      if (RegQueryValueExW(key.Get(), kValueName, nullptr, &type, previous.bytes.data(), &size) == ERROR_SUCCESS) {
        previous.bytes.resize(size);
        saved.previous = std::move(previous);
      }
    }
    // Saved ahead of the write, so that a failed write is undone along with the earlier keys.
    saved_.push_back(std::move(saved));
    // The size is in bytes and counts the terminating null: a folder of 10 characters is written
    // as (10 + 1) * 2 = 22.
    if (Write(key.Get(), shellFolders.type, folder.c_str(), (folder.size() + 1) * sizeof(wchar_t)) != ERROR_SUCCESS) {
      Restore();
      throw std::runtime_error("cannot point the application data elsewhere");
    }
  }
}

RedirectedApplicationData::~RedirectedApplicationData() { Restore(); }

void RedirectedApplicationData::Restore() {
  for (const Saved& saved : saved_) {
    const win32::RegistryKey key = OpenKey(saved.key);
    if (!key) continue;
    if (saved.previous) {
      Write(key.Get(), saved.previous->type, saved.previous->bytes.data(), saved.previous->bytes.size());
    } else {
      RegDeleteValueW(key.Get(), kValueName);
    }
  }
  saved_.clear();
}
