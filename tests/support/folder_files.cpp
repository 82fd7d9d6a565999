/*
 * Walks a folder tree depth first and gathers it into one map, which Collect fills by reference at
 * each level. Two trees can then be compared with a plain map comparison.
 */
#include "folder_files.h"

#include <stdexcept>

#include "temp_folder.h"
#include "win32/find_enumeration.h"
#include "win32/wide_text.h"

namespace {

void Collect(const std::wstring& folder, const std::wstring& relative, FolderFiles& files) {
  win32::FindEnumeration entries(folder + L"\\*");
  for (; entries.Current(); entries.Next()) {
    const std::wstring name = entries.Current()->cFileName;
    const std::wstring path = folder + L"\\" + name;
    // No leading backslash at the top level: "b.txt" stays as it is, and below "a" it becomes
    // "a\b.txt".
    const std::wstring key = relative.empty() ? name : relative + L"\\" + name;
    if (entries.IsFolder()) {
      files[key + L"\\"];  // a folder made and left empty is a change too
      Collect(path, key, files);
    } else {
      files[key] = ReadFileBytes(path);
    }
  }
  // The loop also ends when listing fails, so a partial result is told from a complete one only
  // here.
  if (entries.Error()) throw std::runtime_error("cannot list " + win32::Utf8FromWide(folder));
}

}  // namespace

FolderFiles FilesBelow(const std::wstring& folder) {
  FolderFiles files;
  Collect(folder, L"", files);
  return files;
}
