#pragma once
// What an installation leaves in the terminals, as the GUI tests expect it.

#include <string>

#include "core/profile_text.h"
#include "temp_folder.h"

// Where a terminal keeps experts and their libraries.
struct ProgramFolders {
  std::wstring experts;
  std::wstring libraries;
};
ProgramFolders ClassicProgramFolders(const std::wstring& root);            // experts, experts\Libraries
ProgramFolders DataFolderProgramFolders(const std::wstring& dataFolder);   // MQL4\Experts, MQL4\Libraries

// Each package file (terminal_folders.h) in its place with its bytes: Vantrel's two files and
// StdLib.ex4 in the provider, Quorbin's two and StdLib.ex4 in the processor. Adds a test failure
// for each one missing or different.
void ExpectPackageCopied(const ProgramFolders& provider, const ProgramFolders& processor);

// The profile with an expert block as the run appends it: an empty line and the block before the
// last "</chart>".
std::string WithBlock(std::string profile, const installer::Lines& block);

// A trader's hand edit of a profile below `temp`: the first `from` becomes `to`, as the expert's
// properties dialog rewrites a line. A fatal failure when `from` is not there.
void EditProfile(const TempFolder& temp, const std::wstring& profile, const std::string& from, const std::string& to);

// A folder's short (8.3) path, as the system gives it; throws std::runtime_error when it has none.
std::wstring ShortPath(const std::wstring& folder);
