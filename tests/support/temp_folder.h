#pragma once
// A fresh folder under the system's temporary folder (or another one), removed with everything in it at the end.

#include <string>

class TempFolder {
 public:
  TempFolder();
  // The same below a given folder, which is created with its missing parents if need be.
  explicit TempFolder(const std::string& parent);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Full path, no trailing backslash.
  const std::string& Path() const { return path_; }
  // Path() + "\" + relative.
  std::string operator/(const std::string& relative) const;

  // Creates the folder and its missing parents.
  void MakeFolder(const std::string& relative) const;
  // Writes the bytes exactly, creating missing parent folders.
  void WriteFile(const std::string& relative, const std::string& bytes) const;

 private:
  std::string path_;
};

// Whole content of a file as bytes; throws std::runtime_error when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// Folder of this test's executable, no trailing backslash: programs and libraries built beside it.
std::string ExecutableFolder();
bool FileExists(const std::string& path);    // a file, not a folder
bool FolderExists(const std::string& path);
// Entries that FindFirstFileA / FindNextFileA report for a wildcard pattern, "." and ".." included.
int CountMatches(const std::string& pattern);
