/*
 * Checks the text form in which a terminal and its role are listed: writing a terminal and reading
 * the text back must give the same terminal, and a text that breaks the form must give nothing. No
 * partly filled terminal is ever expected from a bad text.
 */
#include "core/entry_terminals.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

// Compares field by field, so a failure names the field that was lost or swapped.
void ExpectSame(const ListedTerminal& actual, const ListedTerminal& expected) {
  EXPECT_EQ(actual.role, expected.role);
  EXPECT_EQ(actual.terminal.layout, expected.terminal.layout);
  EXPECT_EQ(actual.terminal.dataFolder, expected.terminal.dataFolder);
  EXPECT_EQ(actual.terminal.installationFolder, expected.terminal.installationFolder);
  EXPECT_EQ(actual.terminal.chosenFolder, expected.terminal.chosenFolder);
}

TEST(ListedTerminals, EachKindReadsBackAsWritten) {
  // The folders hold blanks, '=', letters beyond ASCII and a trailing backslash, all of which must
  // survive. The last row uses one path for all three folders.
  const ListedTerminal listed[] = {
      {Side::Provider, ClassicTerminal(L"C:\\MT4 A")},
      {Side::Processor, DataFolderTerminal(L"D:\\Программы\\MT4=B\\", L"D:\\Программы\\MT4=B\\",
                                           L"C:\\Users\\张伟\\AppData\\Roaming\\MetaQuotes\\Terminal\\0123")},
      {Side::Processor, DataFolderTerminal(L"\\\\server\\share\\mt4", L"\\\\server\\share\\mt4", L"\\\\server\\share\\mt4")},
  };
  for (const ListedTerminal& terminal : listed) {
    const std::wstring text = ListedTerminalText(terminal);
    SCOPED_TRACE(testing::PrintToString(text));
    const std::optional<ListedTerminal> read = ListedTerminalFromText(text);
    // Reading may fail, and the optional is dereferenced next.
    ASSERT_TRUE(read);
    ExpectSame(*read, terminal);
  }
}

TEST(ListedTerminals, ATextThatIsNotAWholeTerminalIsDropped) {
  // A valid text has exactly five fields parted by '|': the role, the layout and three folders.
  // Each row breaks one rule and keeps the others.
  const wchar_t* texts[] = {
      L"",
      L"provider|classic|C:\\a|C:\\a",                 // a field short
      L"provider|classic|C:\\a|C:\\a|C:\\a|C:\\a",     // one too many
      L"signal|classic|C:\\a|C:\\a|C:\\a",             // unknown role
      L"provider|portable|C:\\a|C:\\a|C:\\a",          // unknown layout
      L"Provider|classic|C:\\a|C:\\a|C:\\a",           // written in lower case only
      L"processor|data-folder||C:\\a|C:\\a",           // no data folder
      L"processor|data-folder|C:\\d|C:\\a|",           // no chosen folder
  };
  for (const wchar_t* text : texts) EXPECT_FALSE(ListedTerminalFromText(text)) << testing::PrintToString(std::wstring(text));
}

}  // namespace
}  // namespace installer
