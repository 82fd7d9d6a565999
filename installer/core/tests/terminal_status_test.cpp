/*
 * Checks the two outputs made from a list of terminal statuses: a tab-separated table and a list
 * of problems. The table's header is also looked for in the command-line guide, so a change to one
 * without the other fails. Both outputs keep the order of the list. An empty list gives the header
 * alone in the table, but counts as a problem in the other output.
 */
#include "core/terminal_status.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace installer {
namespace {

constexpr wchar_t kHeader[] = L"InstallationFolder\tSide\tRunning\tExpertRuns\tChart\r\n";

// Providers and processors are mixed here to show that nothing is sorted or grouped. A terminal
// with no chart still gets the tab before the empty field, so each line has five fields.
TEST(TerminalStatusText, HeaderThenOneLineEachInTheOrderListed) {
  const std::vector<TerminalStatus> terminals = {
      {L"D:\\Мой терминал", Side::Processor, true, true, L"chart02.chr"},
      {L"C:\\MT4 A", Side::Provider, true, false, L"chart01.chr"},
      {L"C:\\MT4 C", Side::Processor, false, false, L""},
  };
  EXPECT_EQ(TerminalStatusText(terminals), std::wstring(kHeader) +
                                               L"D:\\Мой терминал\tprocessor\tyes\tyes\tchart02.chr\r\n"
                                               L"C:\\MT4 A\tprovider\tyes\tno\tchart01.chr\r\n"
                                               L"C:\\MT4 C\tprocessor\tno\tno\t\r\n");
  EXPECT_EQ(TerminalStatusText({}), kHeader);
}

// Scripts are written from the guide: its header line is the program's, byte for byte.
TEST(TerminalStatusText, TheHeaderIsTheOneTheGuideShows) {
  // Binary mode keeps the guide's line ends as they are stored, since text mode could translate
  // them on Windows.
  std::ifstream guide(COMMAND_LINE_GUIDE, std::ios::binary);
  // A guide that can't be opened stops the test here, with its path, instead of looking like a
  // missing header.
  ASSERT_TRUE(guide) << COMMAND_LINE_GUIDE;
  std::stringstream text;
  text << guide.rdbuf();
  const std::wstring header = TerminalStatusText({});
  const std::string line(header.begin(), header.end() - 2);  // ASCII, without its CR LF
  // The line feeds on both sides make this match a whole line, not a part of a longer one. They
  // also require a line before the header and plain LF line ends in the guide.
  EXPECT_NE(text.str().find("\n" + line + "\n"), std::string::npos) << line;
}

// Exit 0 only when this is empty: every terminal runs with its expert seen.
TEST(StatusProblems, EachTerminalThatDoesNotRunWithItsExpertSeen) {
  // A stopped terminal gives one problem, not a second one for its expert. The side decides which
  // expert is named: Vantrel for a provider, Quorbin for a processor. An empty chart name is no
  // problem by itself, as the first row shows.
  const struct {
    const char* what;
    std::vector<TerminalStatus> terminals;
    std::vector<std::wstring> problems;
  } cases[] = {
      {"both run with their experts",
       {{L"C:\\MT4 A", Side::Provider, true, true, L"chart01.chr"}, {L"C:\\MT4 B", Side::Processor, true, true, L""}},
       {}},
      {"installed nowhere", {}, {L"Tessaline is not installed in any Meta Trader 4 terminal"}},
      {"one stopped, one without its expert",
       {{L"C:\\MT4 A", Side::Provider, false, false, L"chart01.chr"},
        {L"C:\\MT4 B", Side::Processor, true, true, L"chart01.chr"},
        {L"C:\\MT4 C", Side::Processor, true, false, L"chart01.chr"}},
       {L"The Meta Trader 4 terminal in \"C:\\MT4 A\" is not running",
        L"Quorbin is not seen running in the Meta Trader 4 terminal in \"C:\\MT4 C\""}},
      {"the provider's expert is named for the provider",
       {{L"C:\\MT4 A", Side::Provider, true, false, L""}},
       {L"Vantrel is not seen running in the Meta Trader 4 terminal in \"C:\\MT4 A\""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatusProblems(c.terminals), c.problems) << c.what;
  }
}

}  // namespace
}  // namespace installer
