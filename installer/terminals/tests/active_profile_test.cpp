/*
 * Checks how the active profile's name is read from lastprofile.ini, on real folders. For each row
 * of a table a fresh profiles folder is made with three profile folders and one plain file, the
 * row's bytes are written as lastprofile.ini, and ActiveProfileName must return the row's name.
 * The helpers before the table build those bytes in each encoding, so the expected name can be
 * compared as wide text whatever the file held.
 */
#include "terminals/active_profile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "win32/find_enumeration.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace installer {
namespace {

// A fresh profiles folder under the system's temporary folder, removed with its content at the end.
class ProfilesFolder {
 public:
  ProfilesFolder() {
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    // On success the length leaves out the closing null, so at most MAX_PATH (260) fits the 261
    // characters; a larger value is the size that would have been needed, and base then holds no
    // path.
    if (length == 0 || length > MAX_PATH) throw std::runtime_error("no temporary folder");
    // CreateDirectoryW both tests and claims the name, so two runs cannot get the same folder. A
    // name already taken moves on to the next serial; another error would repeat for every serial
    // and so ends the loop.
    for (unsigned serial = 1;; ++serial) {
      path_ = std::wstring(base, length) + L"tessaline-profiles-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
              std::to_wstring(serial);
      if (CreateDirectoryW(path_.c_str(), nullptr)) return;
      if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create a temporary folder");
    }
  }
  ~ProfilesFolder() { RemoveTree(path_); }
  // The destructor deletes the folder, so a copy would delete it under the other owner.
  ProfilesFolder(const ProfilesFolder&) = delete;
  ProfilesFolder& operator=(const ProfilesFolder&) = delete;

  const std::wstring& Path() const { return path_; }

  void MakeFolder(const std::wstring& name) const {
    if (!CreateDirectoryW((path_ + L"\\" + name).c_str(), nullptr)) throw std::runtime_error("cannot create a folder");
  }
  void WriteFile(const std::wstring& name, const std::string& bytes) const {
    const win32::KernelHandle file(CreateFileW((path_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr,
                                               CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A write that succeeds but stores fewer bytes than given counts as a failure too, or a row
    // would test a shortened file.
    if (!file || !::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size()) {
      throw std::runtime_error("cannot write a file");
    }
  }

 private:
  // Empties the folder depth first, because RemoveDirectoryW removes only an empty one.
  static void RemoveTree(const std::wstring& path) {
    for (win32::FindEnumeration entries(path + L"\\*"); entries.Current(); entries.Next()) {
      const std::wstring child = path + L"\\" + entries.Current()->cFileName;
      if (entries.IsFolder()) {
        RemoveTree(child);
      } else {
        DeleteFileW(child.c_str());
      }
    }
    RemoveDirectoryW(path.c_str());
  }

  std::wstring path_;
};

// Low byte first and no mark: U+0422 becomes the bytes 22 04.
std::string Utf16LE(std::wstring_view text) {
  std::string bytes;
  for (const wchar_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::string Utf16LEWithMark(std::wstring_view text) { return "\xFF\xFE" + Utf16LE(text); }

std::string Utf16BEWithMark(std::wstring_view text) {
  std::string bytes = "\xFE\xFF";
  for (const wchar_t c : text) {
    bytes.push_back(static_cast<char>(c >> 8));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

// Given as escapes, so its value does not depend on the encoding this source is read in.
const std::wstring kCyrillic = L"\x0422\x043E\x0440\x0433\x043E\x0432\x043B\x044F";

struct ActiveProfileCase {
  const char* label;
  std::optional<std::string> lastProfile;  // the bytes of lastprofile.ini; nothing: no such file
  std::wstring name;
};

TEST(ActiveProfileName, FolderNamedByLastProfileOrDefault) {
  const ActiveProfileCase cases[] = {
      {"missing file", std::nullopt, L"default"},
      {"UTF-16 name of a folder", Utf16LEWithMark(L"Trading\r\n"), L"Trading"},
      {"8-bit name of a folder", "Trading\r\n", L"Trading"},
      {"letter case as written", Utf16LEWithMark(L"tRADING"), L"tRADING"},
      {"name of a missing folder", Utf16LEWithMark(L"Scalping"), L"default"},
      {"name of a file", "Notes", L"default"},
      {"parent folder", "..", L"default"},
      {"Cyrillic name in UTF-8 with mark", "\xEF\xBB\xBF" + win32::Utf8FromWide(kCyrillic), kCyrillic},
      {"not UTF-8 after its mark", "\xEF\xBB\xBF" "Trad\xFFing", L"default"},
      {"UTF-16 big-endian", Utf16BEWithMark(kCyrillic + L"\r\n"), kCyrillic},
      {"UTF-16 without mark", Utf16LE(L"Trading\r\n"), L"Trading"},
      {"Cyrillic in UTF-8 without mark", win32::Utf8FromWide(kCyrillic) + "\r\n", kCyrillic},
      {"first line before 64 KiB of padding", "Trading\r\n" + std::string(64 * 1024, ' '), L"Trading"},
  };
  for (const ActiveProfileCase& c : cases) {
    // A new folder for each row: a lastprofile.ini left by the row before would spoil the row that
    // needs it missing.
    const ProfilesFolder profiles;
    for (const std::wstring& folder : {std::wstring(L"default"), std::wstring(L"Trading"), kCyrillic}) {
      profiles.MakeFolder(folder);
    }
    // Exists under the profiles folder but is no folder, so the row that names it must fall back
    // to default.
    profiles.WriteFile(L"Notes", "a file, not a profile");
    if (c.lastProfile) profiles.WriteFile(L"lastprofile.ini", *c.lastProfile);
    EXPECT_EQ(ActiveProfileName(profiles.Path()), c.name) << c.label;
  }
}

}  // namespace
}  // namespace installer
