/*
 * Checks how sightings of terminals become one list and how that list is written out as
 * tab-separated text. Found builds a record with case-blind keys, and the merging cases hand such
 * records one by one to AddFoundTerminal, which folds a repeat sighting into the entry already
 * there. Their outcome is compared through TerminalListText, so the merging test leans on the
 * format that the two text tests pin down.
 */
#include "core/found_terminals.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>
#include <vector>

namespace installer {
namespace {

// Folders are told apart here by their names case-blind, as the file system would for these.
std::wstring KeyOf(std::wstring folder) {
  for (wchar_t& c : folder) c = static_cast<wchar_t>(std::towlower(c));
  return folder;
}

FoundTerminal Found(std::wstring installation, FoundLayout layout, bool running, bool tessaline, std::wstring data,
                    std::wstring profile) {
  // Both keys are made before the return statement, which moves away the strings they are read
  // from; made after the moves they could come out empty.
  std::wstring installationKey = KeyOf(installation);
  std::wstring dataKey = KeyOf(data);
  return {std::move(installation), layout, running, tessaline, std::move(data), std::move(profile),
          std::move(installationKey), std::move(dataKey)};
}

TEST(TerminalListText, HeaderThenOneLineEachInFolderOrder) {
  // The folders stand out of order and in mixed letter case. A plain character comparison would
  // put c:\mt4 portable after D:, because small letters come after capitals; the expected text has
  // it third, ahead of D:.
  const std::vector<FoundTerminal> terminals = {
      Found(L"D:\\Мой терминал", FoundLayout::DataFolder, false, true, L"C:\\AppData\\MetaQuotes\\Terminal\\ABC",
            L"Trading"),
      Found(L"c:\\mt4 portable", FoundLayout::Portable, true, false, L"c:\\mt4 portable", L"default"),
      Found(L"C:\\MT4 classic", FoundLayout::Classic, false, false, L"C:\\MT4 classic", L"Default"),
      Found(L"C:\\MT4 new", FoundLayout::DataFolder, true, false, L"", L""),
  };
  // A terminal without a data folder still fills its row: the last two columns are empty but their
  // tabs stay, so the column count holds.
  EXPECT_EQ(TerminalListText(terminals),
            L"InstallationFolder\tLayout\tRunning\tTessaline\tDataFolder\tActiveProfile\r\n"
            L"C:\\MT4 classic\tclassic\tno\tno\tC:\\MT4 classic\tDefault\r\n"
            L"C:\\MT4 new\tdata-folder\tyes\tno\t\t\r\n"
            L"c:\\mt4 portable\tportable\tyes\tno\tc:\\mt4 portable\tdefault\r\n"
            L"D:\\Мой терминал\tdata-folder\tno\tyes\tC:\\AppData\\MetaQuotes\\Terminal\\ABC\tTrading\r\n");
}

TEST(TerminalListText, NothingFoundIsTheHeaderAlone) {
  EXPECT_EQ(TerminalListText({}), L"InstallationFolder\tLayout\tRunning\tTessaline\tDataFolder\tActiveProfile\r\n");
}

TEST(AddFoundTerminal, EachTerminalOnceWhicheverWayItWasFound) {
  const FoundTerminal installed =
      Found(L"C:\\MT4", FoundLayout::DataFolder, false, true, L"C:\\Data\\ABC", L"Trading");
  const FoundTerminal unresolved = Found(L"C:\\mt4", FoundLayout::DataFolder, false, false, L"", L"");
  // A sighting matches an entry by installation key, or by data key if that is not empty. Running
  // holds once seen, and an entry without a data folder takes folder, profile and Tessaline mark
  // from the sighting that has them: running/no merged with stopped/yes gives running/yes.
  const struct {
    const char* name;
    std::vector<FoundTerminal> sightings;
    std::vector<FoundTerminal> expected;
  } cases[] = {
      {"two terminals", {installed, Found(L"C:\\Other", FoundLayout::Classic, false, false, L"C:\\Other", L"Default")},
       {installed, Found(L"C:\\Other", FoundLayout::Classic, false, false, L"C:\\Other", L"Default")}},
      {"found again running: one terminal that runs, first spelling kept",
       {installed, Found(L"c:\\mt4", FoundLayout::DataFolder, true, true, L"C:\\Data\\ABC", L"Trading")},
       {Found(L"C:\\MT4", FoundLayout::DataFolder, true, true, L"C:\\Data\\ABC", L"Trading")}},
      {"a later sighting does not stop it running",
       {Found(L"C:\\MT4", FoundLayout::DataFolder, true, true, L"C:\\Data\\ABC", L"Trading"), installed},
       {Found(L"C:\\MT4", FoundLayout::DataFolder, true, true, L"C:\\Data\\ABC", L"Trading")}},
      {"the same data folder under another installation spelling",
       {installed, Found(L"\\\\server\\mt4", FoundLayout::DataFolder, false, true, L"c:\\data\\abc", L"Trading")},
       {installed}},
      {"a spelling without data folder takes the other's",
       {Found(L"C:\\MT4", FoundLayout::DataFolder, true, false, L"", L""),
        Found(L"c:\\mt4", FoundLayout::DataFolder, false, true, L"C:\\Data\\ABC", L"Trading")},
       {Found(L"C:\\MT4", FoundLayout::DataFolder, true, true, L"C:\\Data\\ABC", L"Trading")}},
      {"a resolved terminal keeps its data folder", {installed, unresolved}, {installed}},
      {"two terminals without data folders are not one",
       {unresolved, Found(L"D:\\MT4", FoundLayout::DataFolder, false, false, L"", L"")},
       {unresolved, Found(L"D:\\MT4", FoundLayout::DataFolder, false, false, L"", L"")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FoundTerminal> found;
    for (const FoundTerminal& sighting : c.sightings) AddFoundTerminal(found, sighting);
    // The text is sorted and holds the printed columns, so this compares neither the keys nor the
    // order inside found.
    EXPECT_EQ(TerminalListText(found), TerminalListText(c.expected));
    EXPECT_EQ(found.size(), c.expected.size());
  }
}

}  // namespace
}  // namespace installer
