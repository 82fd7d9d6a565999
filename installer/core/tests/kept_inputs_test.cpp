#include "core/kept_inputs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/expert_block.h"
#include "core/messages.h"
#include "core/profile_text.h"

namespace installer {

void PrintTo(const KeptInput& input, std::ostream* os) { *os << input.name << '=' << input.value; }

namespace {

const std::string kQueue = "D:\\Processor\\MQL4\\Files";

// A block as the terminal writes it back: CR LF line ends, the queue folder of an older install.
std::string TerminalBlock(const char* expert, const char* flags, const std::vector<std::string>& inputs) {
  std::string text = std::string("<expert>\r\nname=") + expert + "\r\nflags=" + flags + "\r\nwindow_num=0\r\n<inputs>\r\n";
  for (const std::string& input : inputs) text += input + "\r\n";
  return text + "</inputs>\r\n</expert>\r\n";
}

Lines Preset(const char* expert) {
  // Compares through std::string, because == on two char pointers would compare addresses. A name
  // other than the provider's gets the processor's block.
  return std::string(expert) == kProviderExpertName ? ProviderExpertBlock(kQueue) : ProcessorExpertBlock(kQueue);
}

// The preset with these flags and these lines between "<inputs>" and "</inputs>".
Lines Expected(const char* expert, const std::string& flags, const std::vector<std::string>& inputs) {
  Lines lines = {"<expert>", std::string("name=") + expert, "flags=" + flags, "window_num=0", "<inputs>"};
  lines.insert(lines.end(), inputs.begin(), inputs.end());
  lines.insert(lines.end(), {"</inputs>", "</expert>"});
  return lines;
}

const std::string kCopyright = std::string("Copyright=") + kCopyrightNotice;
// Built from kQueue and kCopyright, so it must stay below them: such objects of one source file
// are initialized in the order of their definitions.
const std::vector<std::string> kProcessorPresetInputs = {
    "SourceDir=" + kQueue, "PriceDifferencePips=15", "ExpirationHours=1", "NumberOfTries=10", "LotSize=0.10000000",
    "VariousLot=1",        kCopyright};

struct KeepCase {
  // Becomes part of the test's name through CaseName, so it has to be unique within its table and
  // free of blanks and punctuation.
  const char* name;
  const char* expert;
  std::string oldBlock;  // as a profile holds it
  Lines expected;
  std::vector<KeptInput> kept;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class KeptInputsTest : public testing::TestWithParam<KeepCase> {};

TEST_P(KeptInputsTest, AppendsThePresetWithTheTradersValues) {
  const KeepCase& c = GetParam();
  const BlockWithKeptInputs result = WithTradersInputs(SplitLines(c.oldBlock), Preset(c.expert));
  EXPECT_EQ(result.lines, c.expected);
  EXPECT_EQ(result.kept, c.kept);
  // The next update reads this block back and keeps the same.
  const BlockWithKeptInputs again = WithTradersInputs(SplitLines(JoinLines(result.lines)), Preset(c.expert));
  EXPECT_EQ(again.lines, result.lines);
  // The report repeats on the next update, because a value is named for differing from the preset,
  // not for having changed since the last run: LotSize=0.50000000 still stands against the
  // preset's 0.10000000.
  EXPECT_EQ(again.kept, result.kept);
}

std::string CaseName(const testing::TestParamInfo<KeepCase>& info) { return info.param.name; }

// The first block lists LotSize ahead of NumberOfTries, yet lines and report follow the preset's
// order. Tries of 5 against 10 and lots of 0.50000000 against 0.10000000 are reported;
// PriceDifferencePips=15 equals the preset and is not, nor is the replaced queue folder.
const KeepCase kKept[] = {
    {"ChangedValuesInThePresetsOrder", "Quorbin",
     TerminalBlock("Quorbin", "343",
                   {"SourceDir=C:\\Old\\MQL4\\Files", "LotSize=0.50000000", "PriceDifferencePips=15",
                    "ExpirationHours=1", "NumberOfTries=5", "VariousLot=1", kCopyright}),
     Expected("Quorbin", "343",
              {"SourceDir=" + kQueue, "PriceDifferencePips=15", "ExpirationHours=1", "NumberOfTries=5",
               "LotSize=0.50000000", "VariousLot=1", kCopyright}),
     {{"NumberOfTries", "5"}, {"LotSize", "0.50000000"}}},
    {"ValuesAsThePresetsAreNotReported", "Quorbin", TerminalBlock("Quorbin", "343", kProcessorPresetInputs),
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"ProviderMultiplier", "Vantrel",
     TerminalBlock("Vantrel", "339", {"DestinationDir=C:\\Old\\MQL4\\Files", "LotMultiplier=2.50000000", kCopyright}),
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=2.50000000", kCopyright}),
     {{"LotMultiplier", "2.50000000"}}},
};
INSTANTIATE_TEST_SUITE_P(Kept, KeptInputsTest, testing::ValuesIn(kKept), CaseName);

// The preset decides which inputs the new block contains. MaxSpread and UseTrailing are not among
// them and vanish without a report; LotSize goes the same way for Vantrel, though Quorbin has it.
const KeepCase kDropped[] = {
    {"InputsTheExpertNoLongerHas", "Quorbin",
     TerminalBlock("Quorbin", "343", {"MaxSpread=3", "LotSize=0.20000000", "UseTrailing=true"}),
     Expected("Quorbin", "343",
              {"SourceDir=" + kQueue, "PriceDifferencePips=15", "ExpirationHours=1", "NumberOfTries=10",
               "LotSize=0.20000000", "VariousLot=1", kCopyright}),
     {{"LotSize", "0.20000000"}}},
    {"AnInputOfTheOtherExpert", "Vantrel", TerminalBlock("Vantrel", "339", {"LotSize=0.50000000", "SourceDir=C:\\X"}),
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=1.00000000", kCopyright}), {}},
};
INSTANTIATE_TEST_SUITE_P(Dropped, KeptInputsTest, testing::ValuesIn(kDropped), CaseName);

const KeepCase kNew[] = {
    {"InputsAnOlderExpertLackedGetPresets", "Quorbin", TerminalBlock("Quorbin", "343", {"LotSize=0.30000000"}),
     Expected("Quorbin", "343",
              {"SourceDir=" + kQueue, "PriceDifferencePips=15", "ExpirationHours=1", "NumberOfTries=10",
               "LotSize=0.30000000", "VariousLot=1", kCopyright}),
     {{"LotSize", "0.30000000"}}},
    {"NoInputsSection", "Quorbin", "<expert>\r\nname=Quorbin\r\nflags=279\r\nwindow_num=0\r\n</expert>\r\n",
     Expected("Quorbin", "279", kProcessorPresetInputs), {{"flags", "279"}}},
};
INSTANTIATE_TEST_SUITE_P(New, KeptInputsTest, testing::ValuesIn(kNew), CaseName);

const KeepCase kAlwaysNew[] = {
    {"ProcessorQueueFolderAndNotice", "Quorbin",
     TerminalBlock("Quorbin", "343", {"SourceDir=C:\\Old\\MQL4\\Files", "Copyright=Copyright 2019, Tessaline"}),
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"ProviderQueueFolderAndNotice", "Vantrel",
     TerminalBlock("Vantrel", "339", {"DestinationDir=C:\\Old\\MQL4\\Files", "Copyright=Mine"}),
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=1.00000000", kCopyright}), {}},
};
INSTANTIATE_TEST_SUITE_P(AlwaysNew, KeptInputsTest, testing::ValuesIn(kAlwaysNew), CaseName);

const KeepCase kFlags[] = {
    {"TradersFlagsKeptAndNamedBeforeTheInputs", "Vantrel", TerminalBlock("Vantrel", "279", {"LotMultiplier=2"}),
     Expected("Vantrel", "279", {"DestinationDir=" + kQueue, "LotMultiplier=2", kCopyright}),
     {{"flags", "279"}, {"LotMultiplier", "2"}}},
    {"FlagsAsThePresetsAreNotReported", "Vantrel", TerminalBlock("Vantrel", "339", {}),
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=1.00000000", kCopyright}), {}},
    {"NoFlagsLine", "Vantrel", "<expert>\r\nname=Vantrel\r\n<inputs>\r\nLotMultiplier=3\r\n</inputs>\r\n</expert>",
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=3", kCopyright}),
     {{"LotMultiplier", "3"}}},
    {"TrimmedFlags", "Vantrel", "<expert>\r\nname=Vantrel\r\n  flags= 279\t\r\n</expert>\r\n",
     Expected("Vantrel", "279", {"DestinationDir=" + kQueue, "LotMultiplier=1.00000000", kCopyright}),
     {{"flags", "279"}}},
    {"TheFirstFlagsLine", "Vantrel", "<expert>\r\nname=Vantrel\r\nflags=7\r\nflags=279\r\n</expert>\r\n",
     Expected("Vantrel", "7", {"DestinationDir=" + kQueue, "LotMultiplier=1.00000000", kCopyright}), {{"flags", "7"}}},
};
INSTANTIATE_TEST_SUITE_P(Flags, KeptInputsTest, testing::ValuesIn(kFlags), CaseName);

// Flags the terminal would not have written leave the package's.
TEST(KeptInputs, FlagsThatAreNoNumberGiveThePresets) {
  // Flags have to be plain decimal digits that fit 32 bits: 4294967296 is 2 to the 32nd, one too
  // many, and the last value exceeds 64 bits as well. Signs, inner blanks and hex are refused, and
  // the result is then the unchanged preset.
  for (const char* flags : {"", "abc", "-1", "+1", "27 9", "0x1F", "4294967296", "99999999999999999999"}) {
    const std::string old = std::string("<expert>\r\nname=Vantrel\r\nflags=") + flags + "\r\n</expert>\r\n";
    EXPECT_EQ(WithTradersInputs(SplitLines(old), ProviderExpertBlock(kQueue)).lines, ProviderExpertBlock(kQueue))
        << flags;
  }
  // Between the inputs markers a flags line is just an input, here one the expert does not have,
  // so the 7 is not taken.
  const std::string inInputs = "<expert>\r\nname=Vantrel\r\n<inputs>\r\nflags=7\r\n</inputs>\r\n</expert>\r\n";
  EXPECT_EQ(WithTradersInputs(SplitLines(inInputs), ProviderExpertBlock(kQueue)).lines, ProviderExpertBlock(kQueue));
  // The key is case-sensitive, unlike the block markers, so Flags is not read as flags.
  const std::string keyEdited = "<expert>\r\nname=Vantrel\r\nFlags=7\r\n</expert>\r\n";
  EXPECT_EQ(WithTradersInputs(SplitLines(keyEdited), ProviderExpertBlock(kQueue)).lines, ProviderExpertBlock(kQueue));
}

// The processor's preset with LotSize alone changed, so that many cases below can vary the form of
// the old block and expect one result.
const std::vector<std::string> kProcessorWithLot = {
    "SourceDir=" + kQueue,  "PriceDifferencePips=15", "ExpirationHours=1", "NumberOfTries=10",
    "LotSize=0.50000000", "VariousLot=1",           kCopyright};

const KeepCase kHandEdited[] = {
    {"LoneLineFeeds", "Quorbin",
     "<expert>\nname=Quorbin\nflags=279\n<inputs>\nLotSize=0.50000000\n</inputs>\n</expert>\n",
     Expected("Quorbin", "279", kProcessorWithLot), {{"flags", "279"}, {"LotSize", "0.50000000"}}},
    {"LoneCarriageReturnsAndNoLastLineEnd", "Quorbin",
     "<expert>\rname=Quorbin\r\nflags=279\n<inputs>\rLotSize=0.50000000\r</inputs>\r\n</expert>",
     Expected("Quorbin", "279", kProcessorWithLot), {{"flags", "279"}, {"LotSize", "0.50000000"}}},
    {"TrailingAndLeadingBlanks", "Quorbin",
     TerminalBlock("Quorbin", "343", {"  LotSize=0.50000000 \t ", "\tNumberOfTries=10  "}),
     Expected("Quorbin", "343", kProcessorWithLot), {{"LotSize", "0.50000000"}}},
    {"MarkersTrimmedAndCaseBlind", "Quorbin",
     "<EXPERT>\r\nname=Quorbin\r\n <Inputs>\r\nLotSize=0.50000000\r\n</INPUTS>\t\r\n </Expert>\r\n",
     Expected("Quorbin", "343", kProcessorWithLot), {{"LotSize", "0.50000000"}}},
    {"InputsWithoutTheirEndRunToTheBlocksEnd", "Quorbin",
     "<expert>\r\nname=Quorbin\r\n<inputs>\r\nLotSize=0.50000000\r\n</expert>\r\n",
     Expected("Quorbin", "343", kProcessorWithLot), {{"LotSize", "0.50000000"}}},
    {"AssignmentsOutsideTheInputsAreNoInputs", "Quorbin",
     "<expert>\r\nname=Quorbin\r\nLotSize=0.50000000\r\n<inputs>\r\n</inputs>\r\nNumberOfTries=3\r\n</expert>\r\n",
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"EveryInputsSectionIsRead", "Quorbin",
     "<expert>\r\nname=Quorbin\r\n<inputs>\r\nNumberOfTries=3\r\n</inputs>\r\n<inputs>\r\nLotSize=0.50000000\r\n"
     "</inputs>\r\n</expert>\r\n",
     Expected("Quorbin", "343",
              {"SourceDir=" + kQueue, "PriceDifferencePips=15", "ExpirationHours=1", "NumberOfTries=3",
               "LotSize=0.50000000", "VariousLot=1", kCopyright}),
     {{"NumberOfTries", "3"}, {"LotSize", "0.50000000"}}},
    {"TheFirstOfADuplicateCounts", "Quorbin",
     TerminalBlock("Quorbin", "343", {"LotSize=0.50000000", "LotSize=0.70000000"}),
     Expected("Quorbin", "343", kProcessorWithLot), {{"LotSize", "0.50000000"}}},
    {"ValueHoldingEqualsSigns", "Vantrel", TerminalBlock("Vantrel", "339", {"LotMultiplier=a=b=="}),
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=a=b==", kCopyright}),
     {{"LotMultiplier", "a=b=="}}},
    {"EmptyValueIsTheTradersToo", "Vantrel", TerminalBlock("Vantrel", "339", {"LotMultiplier="}),
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=", kCopyright}), {{"LotMultiplier", ""}}},
    {"LinesWithoutANameOrWithoutEquals", "Quorbin",
     TerminalBlock("Quorbin", "343", {"LotSize", "=0.70000000", "", "garbage", "LotSize=0.50000000"}),
     Expected("Quorbin", "343", kProcessorWithLot), {{"LotSize", "0.50000000"}}},
    {"NamesMatchExactly", "Quorbin",
     TerminalBlock("Quorbin", "343", {"lotsize=0.70000000", "LOTSIZE=0.70000000", "LotSize =0.70000000", "Lot Size=1"}),
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"NameLineInsideTheInputsIsAnInput", "Vantrel",
     "<expert>\r\nname=Vantrel\r\n<inputs>\r\nname=Quorbin\r\nLotMultiplier=2\r\n</inputs>\r\n</expert>\r\n",
     Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=2", kCopyright}),
     {{"LotMultiplier", "2"}}},
};
// The last case holds name=Quorbin among its inputs and still counts as Vantrel's block, since the
// expert's name is taken from outside the inputs.
INSTANTIATE_TEST_SUITE_P(HandEdited, KeptInputsTest, testing::ValuesIn(kHandEdited), CaseName);

// Blocks that are not the preset's expert lend nothing, however alike their inputs are.
const KeepCase kNotOurs[] = {
    {"AnotherOfOurExperts", "Quorbin", TerminalBlock("Vantrel", "279", {"LotSize=0.50000000"}),
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"ATradersExpert", "Quorbin", TerminalBlock("Grid Trader", "279", {"LotSize=0.50000000"}),
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"HandEditedNameKey", "Quorbin",
     "<expert>\r\nName=Quorbin\r\nflags=279\r\n<inputs>\r\nLotSize=0.50000000\r\n</inputs>\r\n</expert>\r\n",
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"NoBlockMarkers", "Quorbin", "name=Quorbin\r\nflags=279\r\n<inputs>\r\nLotSize=0.50000000\r\n</inputs>\r\n",
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"BlockWithoutEnd", "Quorbin", "<expert>\r\nname=Quorbin\r\nflags=279\r\n<inputs>\r\nLotSize=0.50000000\r\n",
     Expected("Quorbin", "343", kProcessorPresetInputs), {}},
    {"Empty", "Quorbin", "", Expected("Quorbin", "343", kProcessorPresetInputs), {}},
};
// Where these old blocks have flags they are 279, yet the results hold 343: a refused block lends
// neither inputs nor flags. To count, a block needs both its markers and a matching name line
// whose key is in small letters; text that breaks off before the end marker gives the plain
// preset, as empty text does.
INSTANTIATE_TEST_SUITE_P(NotOurs, KeptInputsTest, testing::ValuesIn(kNotOurs), CaseName);

TEST(KeptInputs, HugeValuesAreKeptWhole) {
  // 4 << 20 makes 4194304 digits, far beyond the range of a number type, so the value has to pass
  // through as text.
  const std::string huge(4 << 20, '7');
  const BlockWithKeptInputs result =
      WithTradersInputs(SplitLines(TerminalBlock("Vantrel", "339", {"LotMultiplier=" + huge})), ProviderExpertBlock(kQueue));
  EXPECT_EQ(result.lines, Expected("Vantrel", "339", {"DestinationDir=" + kQueue, "LotMultiplier=" + huge, kCopyright}));
  ASSERT_EQ(result.kept.size(), 1u);
  EXPECT_EQ(result.kept[0].value, huge);
}

TEST(KeptInputs, TheKeptValueIsNamedForTheTrader) {
  // Name and value are joined as they stand in the block, so the trader sees the number with its
  // zeros and not reformatted.
  EXPECT_EQ(messages::InputKept(L"Quorbin", L"LotSize", L"0.50000000"), L"Quorbin: LotSize=0.50000000 kept");
}

}  // namespace
}  // namespace installer
