#pragma once
// A fresh folder under the system's temporary folder (or another one), removed with everything in
// it at the end. Paths are UTF-16 and may be of any length: every call goes through the "\\?\" form.

#include <optional>
#include <string>

class TempFolder {
 public:
  TempFolder();
  // The same below a given folder, which is created with its missing parents at any depth.
  explicit TempFolder(const std::wstring& parent);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Full path as users write it, no trailing backslash.
  const std::wstring& Path() const { return path_; }
  // Path() + "\" + relative.
  std::wstring operator/(const std::wstring& relative) const;

  // Creates the folder and its missing parents.
  void MakeFolder(const std::wstring& relative) const;
  // Writes the bytes exactly, creating missing parent folders.
  void WriteFile(const std::wstring& relative, const std::string& bytes) const;

  // For tests of 8-bit interfaces (Quorbin.dll): the path in the ANSI code page (throws
  // std::runtime_error when it has no exact form there), and the same calls on 8-bit names.
  const std::string& AnsiPath() const;
  std::string operator/(const std::string& relative) const;
  void MakeFolder(const std::string& relative) const;
  void WriteFile(const std::string& relative, const std::string& bytes) const;

 private:
  std::wstring path_;
  std::optional<std::string> ansiPath_;
};

// Whole content of a file as bytes; throws std::runtime_error when it cannot be read.
std::string ReadFileBytes(const std::wstring& path);
// Folder of this test's executable, no trailing backslash: programs and libraries built beside it.
std::wstring ExecutableFolder();
bool FileExists(const std::wstring& path);  // a file, not a folder
bool FolderExists(const std::wstring& path);
// Entries that FindFirstFileW / FindNextFileW report for a wildcard pattern, "." and ".." included.
int CountMatches(const std::wstring& pattern);

// The same on paths in the ANSI code page. CountMatches lists with the 8-bit calls, as an 8-bit
// program sees the folder.
std::string ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
int CountMatches(const std::string& pattern);
