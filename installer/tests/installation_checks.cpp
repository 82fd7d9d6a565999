/*
 * Builds the two folder layouts a terminal can have, checks package files copied into them byte
 * for byte, and prepares chart profiles and short paths as test input. The layout functions only
 * join strings, and their results fit ExpectPackageCopied.
 */
#include "installation_checks.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>

#include "temp_folder.h"
#include "terminal_folders.h"
#include "win32/long_path.h"

ProgramFolders ClassicProgramFolders(const std::wstring& root) {
  return {root + L"\\experts", root + L"\\experts\\Libraries"};
}

ProgramFolders DataFolderProgramFolders(const std::wstring& dataFolder) {
  return {dataFolder + L"\\MQL4\\Experts", dataFolder + L"\\MQL4\\Libraries"};
}

void ExpectPackageCopied(const ProgramFolders& provider, const ProgramFolders& processor) {
  const struct {
    const wchar_t* package;
    std::wstring target;
  } copies[] = {
      {L"Vantrel.ex4", provider.experts + L"\\Vantrel.ex4"},
      {L"Vantrel.dll", provider.libraries + L"\\Vantrel.dll"},
      {L"StdLib.ex4", provider.libraries + L"\\StdLib.ex4"},
      {L"Quorbin.ex4", processor.experts + L"\\Quorbin.ex4"},
      {L"Quorbin.dll", processor.libraries + L"\\Quorbin.dll"},
      {L"StdLib.ex4", processor.libraries + L"\\StdLib.ex4"},
  };
  // A missing file is recorded without ending the loop, so one run reports all the missing or
  // differing copies.
  for (const auto& copy : copies) {
    if (!FileExists(copy.target)) {
      ADD_FAILURE() << "not copied: " << copy.target;
    } else {
      EXPECT_EQ(ReadFileBytes(copy.target), PackageFileContent(copy.package)) << copy.target;
    }
  }
}

std::string WithBlock(std::string profile, const installer::Lines& block) {
  // Goes before the last closing tag; a profile without one makes insert throw std::out_of_range.
  profile.insert(profile.rfind("</chart>"), "\r\n" + installer::JoinLines(block));
  return profile;
}

void EditProfile(const TempFolder& temp, const std::wstring& profile, const std::string& from, const std::string& to) {
  ASSERT_EQ(profile.compare(0, temp.Path().size() + 1, temp.Path() + L"\\"), 0);
  std::string bytes = ReadFileBytes(profile);
  const std::size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  // WriteFile gets the path relative to the temp folder: with C:\t, C:\t\a.chr becomes a.chr. Only
  // the first match is replaced.
  temp.WriteFile(profile.substr(temp.Path().size() + 1), bytes.replace(at, from.size(), to));
}

std::wstring ShortPath(const std::wstring& folder) {
  const std::wstring longPath = win32::LongPath(folder);
  std::wstring shortPath(GetShortPathNameW(longPath.c_str(), nullptr, 0), L'\0');
  if (shortPath.empty()) throw std::runtime_error("no short path");
  // The first call counts the terminating null, the second does not: 8, then 7 for C:\AB~1, so
  // resizing drops it.
  shortPath.resize(GetShortPathNameW(longPath.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size())));
  return win32::DisplayPath(shortPath);
}
