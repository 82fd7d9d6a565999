#include "terminals/running_programs.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwctype>
#include <string>

#include "file_checks.h"
#include "running_terminal.h"
#include "short_path.h"
#include "temp_folder.h"

namespace installer {
namespace {

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
  return text;
}

// Real programs named terminal.exe run from temporary folders; a third folder holds a
// terminal.exe that does not run.
TEST(TerminalRunsIn, OnlyATerminalStartedFromThatFolderCounts) {
  TempFolder temp;
  const std::wstring chosen = temp / L"Chosen terminal";
  const std::wstring other = temp / L"Other terminal";
  temp.MakeFolder(L"Chosen terminal");
  temp.MakeFolder(L"Other terminal");
  temp.WriteFile(L"Stopped terminal\\terminal.exe", "MZ not started");
  EXPECT_FALSE(TerminalRunsIn(chosen));

  // The idle program starts through 8-bit calls; these folders have plain names.
  RunningTerminal running(Ansi(chosen));
  const RunningTerminal elsewhere(Ansi(other));
  const std::wstring shortChosen = ShortPath(chosen);
  ASSERT_NE(shortChosen, chosen) << "the folder has no distinct short name to test with";
  for (const std::wstring& spelling : {chosen, chosen + L"\\", Upper(chosen), shortChosen,
                                       other + L"\\..\\Chosen terminal"}) {
    EXPECT_TRUE(TerminalRunsIn(spelling)) << spelling;
  }
  for (const std::wstring& folder : {temp / L"Stopped terminal", temp.Path(), temp / L"Missing"}) {
    EXPECT_FALSE(TerminalRunsIn(folder)) << folder;
  }

  EXPECT_EQ(running.End(), std::optional<DWORD>(0));
  EXPECT_FALSE(TerminalRunsIn(chosen));
  EXPECT_TRUE(TerminalRunsIn(other));
}

}  // namespace
}  // namespace installer
