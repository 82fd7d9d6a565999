#include "files/running_programs.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cctype>
#include <string>

#include "running_terminal.h"
#include "temp_folder.h"

namespace installer {
namespace {

std::string ShortPath(const std::string& path) {
  char buffer[MAX_PATH];
  const DWORD length = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
  return length > 0 && length < sizeof buffer ? std::string(buffer, length) : path;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Real programs named terminal.exe run from temporary folders; a third folder holds a
// terminal.exe that does not run.
TEST(TerminalRunsIn, OnlyATerminalStartedFromThatFolderCounts) {
  TempFolder temp;
  const std::string chosen = temp / "Chosen terminal";
  const std::string other = temp / "Other terminal";
  temp.MakeFolder("Chosen terminal");
  temp.MakeFolder("Other terminal");
  temp.WriteFile("Stopped terminal\\terminal.exe", "MZ not started");
  EXPECT_FALSE(TerminalRunsIn(chosen));

  RunningTerminal running(chosen);
  const RunningTerminal elsewhere(other);
  const std::string shortChosen = ShortPath(chosen);
  ASSERT_NE(shortChosen, chosen) << "the folder has no distinct short name to test with";
  for (const std::string& spelling : {chosen, chosen + "\\", Upper(chosen), shortChosen,
                                      other + "\\..\\Chosen terminal"}) {
    EXPECT_TRUE(TerminalRunsIn(spelling)) << spelling;
  }
  for (const std::string& folder : {temp / "Stopped terminal", temp.Path(), temp / "Missing"}) {
    EXPECT_FALSE(TerminalRunsIn(folder)) << folder;
  }

  EXPECT_EQ(running.End(), std::optional<DWORD>(0));
  EXPECT_FALSE(TerminalRunsIn(chosen));
  EXPECT_TRUE(TerminalRunsIn(other));
}

}  // namespace
}  // namespace installer
