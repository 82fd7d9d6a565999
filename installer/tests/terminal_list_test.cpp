// installer.exe /list as a script runs it: the terminals of the computer on standard output, each
// once however many ways it is found, and no window, also for a wrong command line.

#include <gtest/gtest.h>

#include <windows.h>

#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "application_data.h"
#include "core/command_line.h"
#include "program_run.h"
#include "running_terminal.h"
#include "temp_folder.h"
#include "utf16_text.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace {

// An expected row has these six fields; a terminal without a data folder leaves the last two empty
// but keeps their tabs.
constexpr const char* kHeader = "InstallationFolder\tLayout\tRunning\tTessaline\tDataFolder\tActiveProfile\r\n";

// An entry in Windows' list of installed programs naming an installation folder, in one registry
// view, removed again when the object goes.
class InstalledProgramEntry {
 public:
  // A view of 0 takes the default one. The constructor throws when the key cannot be created, and
  // then no destructor runs, so nothing is deleted that was not made.
  InstalledProgramEntry(HKEY root, REGSAM view, const std::wstring& name, const std::wstring& installLocation)
      : root_(root), view_(view), key_(L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + name) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(root_, key_.c_str(), 0, nullptr, 0, KEY_WRITE | view_, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
      throw std::runtime_error("cannot create an entry of the installed programs");
    // Takes over the raw handle and closes it when the constructor ends; the key itself stays
    // until the destructor.
    const win32::RegistryKey entry(opened);
    for (const auto& [value, text] : {std::pair<const wchar_t*, std::wstring>{L"DisplayName", name},
                                      std::pair<const wchar_t*, std::wstring>{L"InstallLocation", installLocation}}) {
      // The size is in bytes and counts the terminating null, as REG_SZ data should: a text of 7
      // characters is stored as 16 bytes.
      RegSetValueExW(entry.Get(), value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
  }
  // The view must be the one the key was created in: under HKEY_LOCAL_MACHINE the 32-bit and
  // 64-bit views hold separate keys, and the wrong one would leave the entry on the computer.
  ~InstalledProgramEntry() { RegDeleteKeyExW(root_, key_.c_str(), view_, 0); }
  // A copy would delete the same key a second time, or while the first object still needs it.
  InstalledProgramEntry(const InstalledProgramEntry&) = delete;
  InstalledProgramEntry& operator=(const InstalledProgramEntry&) = delete;

 private:
  HKEY root_;
  REGSAM view_;
  std::wstring key_;
};

// The path must exist, since Windows looks the short names up on disk. On success the returned
// length leaves out the null; for a buffer too small it is the size needed, so a length of 1040 or
// more is a failure just as 0 is.
std::wstring ShortPath(const std::wstring& path) {
  wchar_t buffer[MAX_PATH * 4];
  const DWORD length = GetShortPathNameW(path.c_str(), buffer, static_cast<DWORD>(std::size(buffer)));
  if (length == 0 || length >= std::size(buffer)) throw std::runtime_error("no short path");
  return std::wstring(buffer, length);
}

std::string Utf8(const std::wstring& text) { return win32::Utf8FromWide(text); }

class TerminalListTest : public testing::Test {
 protected:
  // Runs the built installer where it lies, without a package beside it, as listing needs none.
  SilentRun List(const std::wstring& arguments = L"/list") const {
    return RunWithoutWindows(L"" INSTALLER_EXE, temp.Path(), arguments, temp / L"standard error.txt",
                             temp / L"standard output.txt");
  }

  TempFolder temp;
};

// An installed terminal (its entry, spelled with a trailing backslash, and its data folder with a
// chosen profile and Tessaline's record), a portable one that runs (also entered in the user's list
// by its short name), a classic one and one that never ran known only by their entries, one in
// each registry view; a data folder whose installation is gone, and a terminal named only by the
// shared Common folder, which is no terminal's data folder.
TEST_F(TerminalListTest, EachTerminalOnceAndNoneThatIsGone) {
  const std::wstring applicationData = temp / L"AppData";
  const std::wstring terminals = applicationData + L"\\MetaQuotes\\Terminal";
  const std::wstring installed = temp / L"Программы\\Мой терминал";
  const std::wstring dataFolder = terminals + L"\\4F1C2B7A9E3D5C6B8A7F0E1D2C3B4A59";
  const std::wstring portable = temp / L"Portable terminal";

  temp.WriteFile(L"Программы\\Мой терминал\\terminal.exe", "MZ");
  // WriteFile and MakeFolder take paths relative to the temp folder, and the 1 skips the
  // backslash. With a temp folder C:\T, C:\T\AppData\MetaQuotes is cut at 5 and gives
  // AppData\MetaQuotes.
  const std::wstring data = dataFolder.substr(temp.Path().size() + 1);
  // This file ties the data folder to its installation. It spells the path without the trailing
  // backslash the registry entry has, and both must still end up as one row.
  temp.WriteFile(data + L"\\origin.txt", Utf16LEWithMark(installed));
  temp.MakeFolder(data + L"\\MQL4\\Libraries");
  temp.MakeFolder(data + L"\\profiles\\default");
  temp.MakeFolder(data + L"\\profiles\\Trading");
  // Two profiles exist, so the row can only say Trading if this file is read.
  temp.WriteFile(data + L"\\profiles\\lastprofile.ini", "Trading\r\n");
  // An empty record is enough for a yes in the Tessaline column.
  temp.WriteFile(data + L"\\Tessaline\\installed.ini", "");

  const std::wstring gone = L"AppData\\MetaQuotes\\Terminal\\0A1B2C3D4E5F60718293A4B5C6D7E8F9";
  // The folder named here is never made, so this data folder must not give a row, although it
  // looks complete otherwise.
  temp.WriteFile(gone + L"\\origin.txt", Utf16LEWithMark(temp / L"Gone"));
  temp.MakeFolder(gone + L"\\MQL4\\Libraries");

  // The program does exist here, so the terminal stays out of the list only because Common is not
  // taken for a data folder.
  temp.WriteFile(L"Elsewhere\\terminal.exe", "MZ");
  temp.WriteFile(L"AppData\\MetaQuotes\\Terminal\\Common\\origin.txt", Utf16LEWithMark(temp / L"Elsewhere"));

  temp.MakeFolder(L"Portable terminal\\MQL4\\Libraries");
  // Written in lower case here and as Default in the classic terminal: the list is expected to
  // show each name as it is spelled on disk.
  temp.MakeFolder(L"Portable terminal\\profiles\\default");

  const std::wstring classic = temp / L"Classic";
  temp.WriteFile(L"Classic\\terminal.exe", "MZ");
  temp.MakeFolder(L"Classic\\Experts\\Libraries");
  temp.MakeFolder(L"Classic\\Profiles\\Default");
  const std::wstring neverRan = temp / L"New terminal";
  // With neither MQL4 nor Experts in its folder and no data folder pointing to it, it is expected
  // as data-folder with empty last fields.
  temp.WriteFile(L"New terminal\\terminal.exe", "MZ");

  // Has to be in place before the list runs, so that the data folders made above are the ones it
  // finds.
  const RedirectedApplicationData redirected(applicationData);
  const InstalledProgramEntry installedEntry(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"Test terminal of the list",
                                             installed + L"\\");
  const InstalledProgramEntry classicEntry(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, L"Test classic terminal of the list",
                                           classic);
  const InstalledProgramEntry newEntry(HKEY_CURRENT_USER, 0, L"Test new terminal of the list", neverRan);
  RunningTerminal running(portable);
  // The folder is now known by its running program and by this short spelling, and must still give
  // one row.
  const InstalledProgramEntry portableEntry(HKEY_CURRENT_USER, 0, L"Test portable terminal of the list",
                                            ShortPath(portable));

  const SilentRun run = List();
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  EXPECT_FALSE(run.windowAppeared);
  EXPECT_EQ(run.standardError, "");
  // The rows are expected sorted by folder, not in the order the terminals were made: Classic, New
  // terminal, Portable terminal, then the Cyrillic name. The whole output is compared, so a
  // terminal really installed on the computer would fail the test.
  EXPECT_EQ(run.standardOutput,
            std::string(kHeader) +                                                                         //
                Utf8(classic) + "\tclassic\tno\tno\t" + Utf8(classic) + "\tDefault\r\n" +                //
                Utf8(neverRan) + "\tdata-folder\tno\tno\t\t\r\n" +                                       //
                Utf8(portable) + "\tportable\tyes\tno\t" + Utf8(portable) + "\tdefault\r\n" +             //
                Utf8(installed) + "\tdata-folder\tno\tyes\t" + Utf8(dataFolder) + "\tTrading\r\n");
  // The listed terminal must still end normally, with exit code 0, after the list has looked at
  // it.
  EXPECT_EQ(running.End(), std::optional<DWORD>(0));
}

// Unlike /status, /list counts an empty result as success and exits with 0.
TEST_F(TerminalListTest, NothingFoundIsTheHeaderAlone) {
  const RedirectedApplicationData redirected(temp / L"AppData");
  const SilentRun run = List();
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  EXPECT_FALSE(run.windowAppeared);
  EXPECT_EQ(run.standardOutput, kHeader);
}

// The second case shows that options are known in any letter case, while the message repeats /List
// as it was typed.
TEST_F(TerminalListTest, AnythingBesideListIsABadCommandLineWithoutAWindow) {
  const struct {
    const wchar_t* arguments;
    const wchar_t* sentence;
  } cases[] = {
      {L"/list /provider=\"C:\\MT4\"", L"The option /provider does not go with /list"},
      {L"/List /silent", L"The option /silent does not go with /List"},
      {L"/list=yes", L"The option /list takes no value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.arguments));
    const SilentRun run = List(c.arguments);
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(2));
    EXPECT_FALSE(run.windowAppeared);
    // The sentence comes first, then an empty line and the full usage, with one more line end
    // after it.
    EXPECT_EQ(run.standardError, Utf8(std::wstring(c.sentence) + L"\r\n\r\n" + installer::kUsage) + "\r\n");
    EXPECT_EQ(run.standardOutput, "");
  }
}

}  // namespace
