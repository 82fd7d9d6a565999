// A run that fails on a file: the message box keeps the short sentence, while standard error and
// the log (Detail) name the file, the terminal it belongs to and the system's reason. On two
// classic terminals with their own StdLib, with a disk that fills and a library held open.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "files/install_error.h"
#include "files/system_error.h"
#include "full_disk.h"
#include "root_installation.h"
#include "run/installation.h"
#include "temp_folder.h"

namespace installer {
namespace {

class FailureDetailTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* root : {L"Prov", L"Proc"}) {
      temp_.WriteFile(std::wstring(root) + L"\\experts\\Libraries\\StdLib.ex4", "the terminal's own StdLib");
      temp_.WriteFile(std::wstring(root) + L"\\profiles\\default\\chart01.chr", "<chart>\r\nsymbol=EURUSD\r\n</chart>\r\n");
    }
    for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
      temp_.WriteFile(std::wstring(L"setup\\Files\\") + file, "package file");
    }
  }

  // The run's failure; nothing when it installs.
  std::optional<InstallError> Install() const {
    RunJournal quiet;
    try {
      InstallIntoTerminals(TerminalAt(temp_ / L"Prov"), ChartChoice{L"EURUSD (chart01)", L"chart01.chr"},
                           TerminalAt(temp_ / L"Proc"), ChartChoice{L"EURUSD (chart01)", L"chart01.chr"},
                           temp_ / L"setup", quiet);
    } catch (const InstallError& error) {
      return error;
    }
    return std::nullopt;
  }

  std::wstring Quoted(const wchar_t* relative) const { return L"\"" + (temp_ / relative) + L"\""; }

  TempFolder temp_;
};

// The disk fills at the first write, or after the records are written and the first file is
// kept as its original: the next write fails, whatever file it is.
TEST_F(FailureDetailTest, AFullDiskNamesTheFileTheTerminalAndTheSystemsReason) {
  const std::wstring full = SystemErrorText(ERROR_DISK_FULL);
  const struct {
    int writesLeft;
    const wchar_t* message;
    std::wstring detail;
  } cases[] = {
      {0, L"Stream write error\r\nBoth terminals are as they were",
       L"Stream write error (" + Quoted(L"Prov\\Tessaline\\installed.ini") + L" of the terminal in " + Quoted(L"Prov") +
           L"): " + full + L"\r\nBoth terminals are as they were"},
      {2, L"Can not copy Vantrel.ex4\r\nBoth terminals are as they were",
       L"Can not copy Vantrel.ex4 (" + Quoted(L"Prov\\experts\\Vantrel.ex4") + L" of the terminal in " +
           Quoted(L"Prov") + L"): " + full + L"\r\nBoth terminals are as they were"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.writesLeft);
    std::optional<InstallError> failure;
    {
      const FullDisk disk(c.writesLeft);
      failure = Install();
      EXPECT_GT(disk.FailedWrites(), 0);
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Message(), c.message);
    EXPECT_EQ(failure->Detail(), c.detail);
  }
}

// A scanner holds the processor's own StdLib open without sharing: found before any change.
TEST_F(FailureDetailTest, ALockedLibraryNamesTheFileTheTerminalAndTheSystemsReason) {
  const std::wstring library = temp_ / L"Proc\\experts\\Libraries\\StdLib.ex4";
  const HANDLE lock = CreateFileW(library.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const std::optional<InstallError> failure = Install();
  CloseHandle(lock);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->Message(), L"Can not copy StdLib.ex4");
  EXPECT_EQ(failure->Detail(), L"Can not copy StdLib.ex4 (\"" + library + L"\" of the terminal in " + Quoted(L"Proc") +
                                   L"): " + SystemErrorText(ERROR_SHARING_VIOLATION));
}

}  // namespace
}  // namespace installer
