/*
 * Checks the edits that the installer makes to a chart profile held as lines: finding and removing
 * an expert's block, inserting a block before the chart's end, and building the blocks for its two
 * experts. Removal and insertion run over tables in which the result is spelled out in full, so
 * lines that should stay are checked as well. The last test feeds the built blocks to the search,
 * which ties the writing side to the finding side.
 */
#include "core/expert_block.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

// There is no separate flag for success; the test derives it from whether the two line lists
// differ.
struct RemovalCase {
  const char* name;
  Lines before;
  const char* expert;
  Lines after;  // equal to before when nothing is removed
};

// Markers match with outer blanks and letter case ignored, but the key and the name must match in
// case. An <expert> that follows an unclosed one starts afresh, so only the later block can be
// found. One truly empty line directly before the block goes with it, which undoes the separator
// added on insertion: of two empty lines before and one after, two remain. A line of blanks is not
// empty and stays.
const RemovalCase kRemovalCases[] = {
    {"RemovesTheNamedBlock",
     {"<chart>", "symbol=EURUSD", "<expert>", "name=Vantrel", "flags=339", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "symbol=EURUSD", "</chart>"}},
    {"MarkersTrimmedAndCaseBlind",
     {"<chart>", " \t<EXPERT>", "name=Vantrel ", "</Expert>\t", "</chart>"},
     "Vantrel",
     {"<chart>", "</chart>"}},
    {"NameLineIsExact",
     {"<chart>", "<expert>", "Name=Vantrel", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "Name=Vantrel", "</expert>", "</chart>"}},
    {"OtherExpertKept",
     {"<chart>", "<expert>", "name=Quorbin", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Quorbin", "</expert>", "</chart>"}},
    {"OnlyTheFirstOfTwoBlocks",
     {"<chart>", "<expert>", "name=Vantrel", "a=1", "</expert>", "<expert>", "name=Vantrel", "a=2",
      "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Vantrel", "a=2", "</expert>", "</chart>"}},
    {"SkipsOtherBlocksBeforeIt",
     {"<chart>", "<expert>", "name=Quorbin", "</expert>", "<expert>", "name=Vantrel", "</expert>",
      "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Quorbin", "</expert>", "</chart>"}},
    {"NameLineOutsideABlockDoesNotCount",
     {"<chart>", "<expert>", "name=Quorbin", "</expert>", "<window>", "<indicator>", "name=Vantrel",
      "</indicator>", "</window>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Quorbin", "</expert>", "<window>", "<indicator>", "name=Vantrel",
      "</indicator>", "</window>", "</chart>"}},
    {"NameLineBeforeTheBlockDoesNotCount",
     {"name=Vantrel", "<expert>", "name=Quorbin", "</expert>"},
     "Vantrel",
     {"name=Vantrel", "<expert>", "name=Quorbin", "</expert>"}},
    {"UnclosedBlockGivesWayToTheNext",
     {"<chart>", "<expert>", "name=Vantrel", "<expert>", "name=Quorbin", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Vantrel", "<expert>", "name=Quorbin", "</expert>", "</chart>"}},
    {"UnclosedBlockBeforeTheNamedOne",
     {"<chart>", "<expert>", "name=Quorbin", "<expert>", "name=Vantrel", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Quorbin", "</chart>"}},
    {"InputNamedLikeTheExpertIsNoName",
     {"<chart>", "<expert>", "name=Grid Trader", "<inputs>", "name=Vantrel", "</inputs>", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Grid Trader", "<inputs>", "name=Vantrel", "</inputs>", "</expert>", "</chart>"}},
    {"InputsMarkersTrimmedAndCaseBlind",
     {"<chart>", "<expert>", " <Inputs>\t", "name=Vantrel", "</INPUTS> ", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", " <Inputs>\t", "name=Vantrel", "</INPUTS> ", "</expert>", "</chart>"}},
    {"OwnNameAfterTheInputs",
     {"<chart>", "<expert>", "<inputs>", "Lots=1", "</inputs>", "name=Vantrel", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "</chart>"}},
    {"UnclosedInputsEndWithTheirBlock",
     {"<chart>", "<expert>", "name=A", "<inputs>", "</expert>", "<expert>", "name=Vantrel", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=A", "<inputs>", "</expert>", "</chart>"}},
    {"BlockOnTheFirstLine",
     {"<expert>", "name=Vantrel", "</expert>", "<chart>", "</chart>"},
     "Vantrel",
     {"<chart>", "</chart>"}},
    {"BlockWithoutEnd",
     {"<chart>", "<expert>", "name=Vantrel", "</chart>"},
     "Vantrel",
     {"<chart>", "<expert>", "name=Vantrel", "</chart>"}},
    {"EndWithoutStart",
     {"name=Vantrel", "</expert>"},
     "Vantrel",
     {"name=Vantrel", "</expert>"}},
    {"Empty", {}, "Vantrel", {}},
    {"TheEmptyLineBeforeGoesWithIt",
     {"<chart>", "</window>", "", "", "<expert>", "name=Vantrel", "</expert>", "", "</chart>"},
     "Vantrel",
     {"<chart>", "</window>", "", "", "</chart>"}},
    {"ABlankLineBeforeIsNoEmptyLine",
     {"<chart>", " \t", "<expert>", "name=Vantrel", "</expert>", "</chart>"},
     "Vantrel",
     {"<chart>", " \t", "</chart>"}},
    {"EmptyFirstLineBeforeTheBlock", {"", "<expert>", "name=Vantrel", "</expert>"}, "Vantrel", {}},
};

// The fixture has no state; it only hands each row to the test as its parameter.
class RemoveExpertBlockTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveExpertBlockTest, RemovesOnlyTheFirstBlockNamingTheExpert) {
  // Removal works in place, so the row is copied first.
  Lines lines = GetParam().before;
  const bool removed = RemoveExpertBlock(lines, GetParam().expert);
  EXPECT_EQ(lines, GetParam().after);
  // The result must be true exactly when lines were changed, so a caller can tell an untouched
  // profile from an edited one.
  EXPECT_EQ(removed, GetParam().before != GetParam().after);
}

// The row's name becomes part of the test's name. GoogleTest needs these names to be unique and
// made of letters, digits and underscores, hence no blanks in the tables.
INSTANTIATE_TEST_SUITE_P(Profiles, RemoveExpertBlockTest, testing::ValuesIn(kRemovalCases),
                         [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

TEST(FindExpertBlock, GivesInclusiveRange) {
  const Lines lines = {"<chart>", "<expert>", "name=Quorbin", "</expert>", "x", "<expert>",
                       "flags=1", "name=Quorbin", "</expert>"};
  const auto block = FindExpertBlock(lines, "Quorbin");
  ASSERT_TRUE(block);
  EXPECT_EQ(block->first, 1u);
  EXPECT_EQ(block->last, 3u);
}

struct AppendCase {
  const char* name;
  Lines before;
  Lines after;  // equal to before when the profile is left alone
};

// With the empty line put before it, an insertion adds four lines to the profile.
const Lines kBlock = {"<expert>", "name=X", "</expert>"};

// The block goes before the last </chart> that is not on the first line, and whatever follows
// stays behind it. In "BeforeTheLastOfTwo" that end is at index 3: the empty line takes index 3,
// the block 4 to 6, and </chart> moves to 7 with "tail" after it. Without a usable end the profile
// is left alone.
const AppendCase kAppendCases[] = {
    {"BeforeChartEnd",
     {"<chart>", "symbol=EURUSD", "</chart>"},
     {"<chart>", "symbol=EURUSD", "", "<expert>", "name=X", "</expert>", "</chart>"}},
    {"NoChartEnd", {"<chart>", "symbol=EURUSD"}, {"<chart>", "symbol=EURUSD"}},
    {"ChartEndOnlyOnFirstLine", {"</chart>", "<chart>"}, {"</chart>", "<chart>"}},
    {"BeforeTheLastOfTwo",
     {"<chart>", "</chart>", "<chart>", "</chart>", "tail"},
     {"<chart>", "</chart>", "<chart>", "", "<expert>", "name=X", "</expert>", "</chart>", "tail"}},
    {"CapitalsAndBlanks",
     {"<chart>", " \t</CHART>  \t"},
     {"<chart>", "", "<expert>", "name=X", "</expert>", " \t</CHART>  \t"}},
    {"NotAChartEnd", {"<chart>", "</chart>x"}, {"<chart>", "</chart>x"}},
    {"Empty", {}, {}},
};

class InsertBeforeLastChartEndTest : public testing::TestWithParam<AppendCase> {};

TEST_P(InsertBeforeLastChartEndTest, AppendsBeforeTheLastChartEnd) {
  Lines lines = GetParam().before;
  const bool inserted = InsertBeforeLastChartEnd(lines, kBlock);
  EXPECT_EQ(lines, GetParam().after);
  // As with removal, the result must agree with whether the lines changed.
  EXPECT_EQ(inserted, GetParam().before != GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Profiles, InsertBeforeLastChartEndTest, testing::ValuesIn(kAppendCases),
                         [](const testing::TestParamInfo<AppendCase>& info) { return info.param.name; });

TEST(ExpertBlocks, ProviderBlockLines) {
  // The name stands before <inputs>, since a name line inside the inputs would not identify the
  // block. The notice comes from the constant, so a change of its wording does not break this
  // test.
  const Lines expected = {"<expert>",
                          "name=Vantrel",
                          "flags=339",
                          "window_num=0",
                          "<inputs>",
                          "DestinationDir=E:\\MT4 B\\Experts\\Files",
                          "LotMultiplier=1.00000000",
                          std::string("Copyright=") + kCopyrightNotice,
                          "</inputs>",
                          "</expert>"};
  EXPECT_EQ(ProviderExpertBlock("E:\\MT4 B\\Experts\\Files"), expected);
}

TEST(ExpertBlocks, ProcessorBlockLines) {
  // The same frame as the provider's block, with its own name, flags and inputs. LotSize is
  // written with eight decimals, the other numbers as plain integers.
  const Lines expected = {"<expert>",
                          "name=Quorbin",
                          "flags=343",
                          "window_num=0",
                          "<inputs>",
                          "SourceDir=E:\\MT4 B\\Experts\\Files",
                          "PriceDifferencePips=15",
                          "ExpirationHours=1",
                          "NumberOfTries=10",
                          "LotSize=0.10000000",
                          "VariousLot=1",
                          std::string("Copyright=") + kCopyrightNotice,
                          "</inputs>",
                          "</expert>"};
  EXPECT_EQ(ProcessorExpertBlock("E:\\MT4 B\\Experts\\Files"), expected);
}

TEST(ExpertBlocks, QueueFolderTextIsWrittenByteForByte) {
  // A drive root's doubled backslash and a code-page letter (a-umlaut in 1252) stay as given.
  const std::string queue = "D:\\\\H\xE4ndler\\MQL4\\Files";
  // Index 5 is the first input, after <expert>, name, flags, window_num and <inputs>. Another line
  // put before it would shift this index.
  EXPECT_EQ(ProviderExpertBlock(queue)[5], "DestinationDir=" + queue);
  EXPECT_EQ(ProcessorExpertBlock(queue)[5], "SourceDir=" + queue);
}

// If a builder wrote a name that the search does not recognise, a block once inserted could not be
// found again for removal.
TEST(ExpertBlocks, EachBlockIsFoundAsItsExpertsBlock) {
  const Lines provider = ProviderExpertBlock("C:\\p");
  const Lines processor = ProcessorExpertBlock("C:\\p");
  const auto providerRange = FindExpertBlock(provider, kProviderExpertName);
  const auto processorRange = FindExpertBlock(processor, kProcessorExpertName);
  // Both ranges are dereferenced below, so both must exist.
  ASSERT_TRUE(providerRange && processorRange);
  // The closing marker has to be the block's last line, or removal would leave the rest behind.
  EXPECT_EQ(providerRange->last + 1, provider.size());
  EXPECT_EQ(processorRange->last + 1, processor.size());
  // Looking for one expert must not hit the other's block, or removing one would take out the
  // wrong lines.
  EXPECT_FALSE(FindExpertBlock(provider, kProcessorExpertName));
}

}  // namespace
}  // namespace installer
