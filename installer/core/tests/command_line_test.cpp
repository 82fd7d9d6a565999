/*
 * Checks the installer's command line in three steps: ParseCommandLine turns split arguments into
 * options or an error, AsksForSilence judges raw arguments whether or not they parse, and
 * ChartNameMatches compares a chart option with a profile's file name. Small builders make the
 * expected CommandLine, each starting from the defaults and setting only what its options should
 * change. The parser's table holds either such a value or the first line of an error, and one loop
 * checks both kinds.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace installer {
namespace {

// The name is kept exactly as typed, with or without .chr; it is ChartNameMatches that allows for
// the missing extension.
ChartOption Named(const wchar_t* name) { return {ChartOption::Kind::Named, name}; }
const ChartOption kNoChart{ChartOption::Kind::None, {}};

// Both folders are plain parameters because an installation by arguments is refused without either
// one. The defaults of the rest are what an omitted option leaves behind.
CommandLine Install(const wchar_t* provider, const wchar_t* processor, ChartOption providerChart = {},
                    ChartOption processorChart = {}, std::optional<std::wstring> log = {}) {
  // Fields not set below keep their defaults, and the loop compares them too, so an option that
  // wrongly switched on all, plan or closeTerminals would show up.
  CommandLine line;
  line.mode = RunMode::SilentInstall;
  line.silent = true;
  line.provider = provider;
  line.processor = processor;
  line.providerChart = std::move(providerChart);
  line.processorChart = std::move(processorChart);
  line.log = std::move(log);
  return line;
}

// One folder is enough to uninstall, so either may be missing. Silence is a separate choice here,
// unlike in Install, because /uninstall is accepted without it.
CommandLine Uninstall(std::optional<std::wstring> provider, std::optional<std::wstring> processor,
                      bool silent = false, std::optional<std::wstring> log = {}) {
  CommandLine line;
  line.mode = RunMode::Uninstall;
  line.silent = silent;
  line.provider = std::move(provider);
  line.processor = std::move(processor);
  line.log = std::move(log);
  return line;
}

// The folders stay empty because /all together with a folder is an error.
CommandLine UninstallAll(bool silent) {
  CommandLine line;
  line.mode = RunMode::Uninstall;
  line.silent = silent;
  line.all = true;
  return line;
}

// Only the preset choice needs a builder: /inputs=keep must give the same result as leaving the
// option out.
CommandLine WithPresetInputs(CommandLine line) {
  line.inputs = InputsChoice::Preset;
  return line;
}

// A plan implies silence. The row with /uninstall /plan /all starts from UninstallAll(false) and
// still expects silent to be true.
CommandLine Planned(CommandLine line) {
  line.plan = true;
  line.silent = true;
  return line;
}

// Like the two builders above, it takes its argument by value and returns the changed copy, so it
// can wrap the result of any other builder.
CommandLine ClosingTerminals(CommandLine line) {
  line.closeTerminals = true;
  return line;
}

// The side is printed because both charts of a row pass through here and a failure would otherwise
// not tell which one differs.
void ExpectSameChart(const ChartOption& actual, const ChartOption& expected, const char* side) {
  EXPECT_EQ(actual.kind, expected.kind) << side;
  EXPECT_EQ(actual.name, expected.name) << side;
}

TEST(ParseCommandLine, ParsedOptionsOrTheFirstLineOfTheError) {
  // All silent spellings stand for one option, so /silent followed by /S counts as given twice,
  // with the second spelling named in the message.
  const struct {
    const char* name;
    // An argument without a slash or dash is judged by what stands before it. First in line, it is
    // an unknown option. After an option that still lacks its value, as in /provider C:\x, the
    // message asks for /name=value. After an option that has one, as in /provider=C:\Program
    // Files\MT4, it is taken for the rest of a value that lost its quotes.
    std::vector<std::wstring> arguments;
    std::variant<CommandLine, const wchar_t*> expected;  // the options, or the message before the usage
  } cases[] = {
      {"no arguments: the wizard", {}, CommandLine{}},
      {"install, folders with blanks after the system took the quotes off",
       {L"/silent", L"/provider=C:\\Program Files\\MT4 A", L"/processor=D:\\MT4 B\\"},
       Install(L"C:\\Program Files\\MT4 A", L"D:\\MT4 B\\")},
      {"names case-blind, values keep case, any order",
       {L"/PROCESSOR=d:\\B", L"/Provider=C:\\a", L"/SiLeNt", L"/LOG=C:\\Logs\\Run.TXT"},
       Install(L"C:\\a", L"d:\\B", {}, {}, L"C:\\Logs\\Run.TXT")},
      {"none case-blind, a chart without .chr kept as given",
       {L"/silent", L"/provider=C:\\a", L"/processor=D:\\b", L"/provider-chart=NoNe", L"/processor-chart=chart01"},
       Install(L"C:\\a", L"D:\\b", kNoChart, Named(L"chart01"))},
      {"a chart named like none but longer, a value holding '='",
       {L"/silent", L"/provider=C:\\a=b", L"/processor=D:\\b", L"/provider-chart=none.chr", L"/processor-chart=A.CHR"},
       Install(L"C:\\a=b", L"D:\\b", Named(L"none.chr"), Named(L"A.CHR"))},
      {"letters beyond ASCII pass through", {L"/silent", L"/provider=C:\\Händler", L"/processor=C:\\取引"},
       Install(L"C:\\Händler", L"C:\\取引")},
      {"uninstall with one folder", {L"/uninstall", L"/processor=D:\\b"}, Uninstall(std::nullopt, L"D:\\b")},
      {"silent uninstall of both with a log",
       {L"/Uninstall", L"/provider=C:\\a", L"/processor=D:\\b", L"/silent", L"/log=u.log"},
       Uninstall(L"C:\\a", L"D:\\b", true, L"u.log")},

      {"arguments without /silent", {L"/provider=C:\\a", L"/processor=D:\\b"}, L"Missing /silent or /uninstall"},
      {"missing /processor", {L"/silent", L"/provider=C:\\a"}, L"Missing /processor=<folder>"},
      {"missing both folders: /provider first", {L"/silent"}, L"Missing /provider=<folder>"},
      {"uninstall with no folder", {L"/uninstall", L"/silent"}, L"Missing /provider=<folder>, /processor=<folder> or /all"},
      {"uninstall from every listed terminal", {L"/ALL", L"/uninstall"}, UninstallAll(false)},
      {"install closing running terminals", {L"/silent", L"/Close-Terminals", L"/provider=C:\\a", L"/processor=D:\\b"},
       ClosingTerminals(Install(L"C:\\a", L"D:\\b"))},
      {"uninstall closing running terminals", {L"/uninstall", L"/all", L"/silent", L"/close-terminals"},
       ClosingTerminals(UninstallAll(true))},
      {"closing terminals without /silent", {L"/close-terminals", L"/provider=C:\\a", L"/processor=D:\\b"},
       L"Missing /silent or /uninstall"},
      {"closing terminals takes no value", {L"/uninstall", L"/all", L"/close-terminals=yes"},
       L"The option /close-terminals takes no value"},
      {"uninstall from every listed terminal, silently", {L"/uninstall", L"/all", L"/silent"}, UninstallAll(true)},
      {"every listed terminal and a folder", {L"/uninstall", L"/All", L"/processor=D:\\b"},
       L"The option /processor does not go with /All"},
      {"every terminal without /uninstall", {L"/silent", L"/all", L"/provider=C:\\a", L"/processor=D:\\b"},
       L"The option /all belongs to /uninstall"},
      {"uninstall with a chart option", {L"/uninstall", L"/provider=C:\\a", L"/Processor-Chart=none"},
       L"The option /Processor-Chart does not belong to /uninstall"},
      {"the list", {L"/LIST"}, [] {
         // A lambda called on the spot builds the value inside the table. Only the mode is set, so
         // silent is expected at its default, even though AsksForSilence answers true for /list.
         CommandLine line;
         line.mode = RunMode::List;
         return line;
       }()},
      {"the list with a folder", {L"/list", L"/provider=C:\\a"}, L"The option /provider does not go with /list"},
      {"the list, silent", {L"/Silent", L"/List"}, L"The option /Silent does not go with /List"},
      {"the list with a value", {L"/list=all"}, L"The option /list takes no value"},
      {"the status", {L"/Status"}, [] {
         // As with the list, nothing but the mode may change.
         CommandLine line;
         line.mode = RunMode::Status;
         return line;
       }()},
      {"the status with a log", {L"/status", L"/log=C:\\status.log"}, L"The option /log does not go with /status"},
      {"the status and the list", {L"/list", L"/STATUS"}, L"The option /STATUS does not go with /list"},
      {"the status with a value", {L"/status=all"}, L"The option /status takes no value"},
      {"unknown option, named without its value", {L"/silent", L"/foo=bar"}, L"Unknown option \"/foo\""},
      {"a near miss is unknown too", {L"/silent", L"/provider:C:\\a"}, L"Unknown option \"/provider:C:\\a\""},
      {"only A to Z fold", {L"/sİlent"}, L"Unknown option \"/sİlent\""},
      {"an argument without a slash first", {L"silent"}, L"Unknown option \"silent\""},
      {"a duplicate in another case, named as written", {L"/silent", L"/provider=C:\\a", L"/PROVIDER=C:\\a"},
       L"The option /PROVIDER is given twice"},
      {"a switch twice", {L"/uninstall", L"/provider=C:\\a", L"/uninstall"}, L"The option /uninstall is given twice"},
      {"an empty value", {L"/silent", L"/provider=C:\\a", L"/processor=D:\\b", L"/Log="},
       L"The option /Log needs a value: /log=<file>"},
      {"no value at the end", {L"/silent", L"/provider=C:\\a", L"/processor"},
       L"The option /processor needs a value: /processor=<folder>"},
      {"no value before the next option", {L"/silent", L"/provider-chart", L"/provider=C:\\a"},
       L"The option /provider-chart needs a value: /provider-chart=<chart>"},
      {"a value for a switch", {L"/silent=yes", L"/provider=C:\\a", L"/processor=D:\\b"},
       L"The option /silent takes no value"},
      {"an empty value for a switch", {L"/uninstall=", L"/provider=C:\\a"}, L"The option /uninstall takes no value"},
      {"/name value", {L"/silent", L"/provider", L"C:\\x", L"/processor=D:\\b"},
       L"Unexpected \"C:\\x\": give values as /name=value"},
      {"a value with blanks that lost its quotes", {L"/provider=C:\\Program", L"Files\\MT4", L"/silent"},
       L"Unexpected \"Files\\MT4\": put a value that holds blanks in quotes"},
      {"other installers' silent switches: /S", {L"/S", L"/provider=C:\\a", L"/processor=D:\\b"},
       Install(L"C:\\a", L"D:\\b")},
      {"other installers' silent switches: /quiet /qn /VERYSILENT, case-blind",
       {L"/uninstall", L"/all", L"/QUIET"}, UninstallAll(true)},
      {"/qn", {L"/uninstall", L"/all", L"/qn"}, UninstallAll(true)},
      {"/verysilent", {L"/uninstall", L"/all", L"/verysilent"}, UninstallAll(true)},
      {"two spellings of silence", {L"/silent", L"/S", L"/provider=C:\\a", L"/processor=D:\\b"},
       L"The option /S is given twice"},
      {"a dash instead of the slash", {L"-silent", L"/provider=C:\\a", L"/processor=D:\\b"},
       L"Unknown option \"-silent\": options begin with /"},
      {"two dashes after a value", {L"/uninstall", L"/provider=C:\\a", L"--silent"},
       L"Unknown option \"--silent\": options begin with /"},
      {"the first error wins", {L"/foo", L"/silent", L"/silent"}, L"Unknown option \"/foo\""},
      {"an installation's plan", {L"/Plan", L"/provider=C:\\a", L"/processor=D:\\b", L"/provider-chart=none"},
       Planned(Install(L"C:\\a", L"D:\\b", kNoChart))},
      {"a plan with /silent too", {L"/plan", L"/silent", L"/provider=C:\\a", L"/processor=D:\\b"},
       Planned(Install(L"C:\\a", L"D:\\b"))},
      {"an uninstallation's plan asks nothing", {L"/uninstall", L"/plan", L"/all"}, Planned(UninstallAll(false))},
      {"a plan writes no log", {L"/plan", L"/provider=C:\\a", L"/processor=D:\\b", L"/log=p.log"},
       L"The option /log does not go with /plan"},
      {"a plan of an installation needs both folders", {L"/plan", L"/provider=C:\\a"}, L"Missing /processor=<folder>"},
      {"the list is no plan", {L"/list", L"/plan"}, L"The option /plan does not go with /list"},
      {"inputs kept, as without the option", {L"/silent", L"/provider=C:\\a", L"/processor=D:\\b", L"/Inputs=KEEP"},
       Install(L"C:\\a", L"D:\\b")},
      {"the presets", {L"/silent", L"/provider=C:\\a", L"/processor=D:\\b", L"/inputs=preset"},
       WithPresetInputs(Install(L"C:\\a", L"D:\\b"))},
      {"the presets in a plan", {L"/plan", L"/provider=C:\\a", L"/processor=D:\\b", L"/inputs=Preset"},
       Planned(WithPresetInputs(Install(L"C:\\a", L"D:\\b")))},
      {"inputs neither kept nor preset", {L"/silent", L"/provider=C:\\a", L"/processor=D:\\b", L"/inputs=old"},
       L"The option /inputs takes keep or preset, not \"old\""},
      {"inputs without a value", {L"/silent", L"/provider=C:\\a", L"/processor=D:\\b", L"/inputs"},
       L"The option /inputs needs a value: /inputs=keep|preset"},
      {"an uninstallation appends no block", {L"/uninstall", L"/all", L"/inputs=keep"},
       L"The option /inputs does not belong to /uninstall"},
  };
  for (const auto& c : cases) {
    // Puts the row's name on each failure in this pass, including those inside ExpectSameChart,
    // which itself prints only the side.
    SCOPED_TRACE(c.name);
    const auto parsed = ParseCommandLine(c.arguments);
    // The alternative held by the row decides what is expected: a text means that parsing must
    // fail, a CommandLine that it must succeed.
    if (const auto* firstLine = std::get_if<const wchar_t*>(&c.expected)) {
      const auto* error = std::get_if<CommandLineError>(&parsed);
      // The pointer is used on the next line, so a null one has to stop here. ASSERT_NE leaves the
      // whole test, and the rows after a failing one are not run.
      ASSERT_NE(error, nullptr);
      // The whole message is compared: the first line, an empty line made by two CR LF pairs, then
      // the usage text. Each error must therefore carry the usage.
      EXPECT_EQ(error->message, std::wstring(*firstLine) + L"\r\n\r\n" + kUsage);
      continue;
    }
    // The text alternative was dealt with above, so this std::get cannot throw.
    const auto& expected = std::get<CommandLine>(c.expected);
    const auto* line = std::get_if<CommandLine>(&parsed);
    // The streamed part is evaluated only when the assertion fails. Then parsed holds the error,
    // and its message tells why a row meant to be accepted was refused.
    ASSERT_NE(line, nullptr) << testing::PrintToString(std::get<CommandLineError>(parsed).message);
    EXPECT_EQ(line->mode, expected.mode);
    EXPECT_EQ(line->silent, expected.silent);
    EXPECT_EQ(line->all, expected.all);
    EXPECT_EQ(line->closeTerminals, expected.closeTerminals);
    EXPECT_EQ(line->plan, expected.plan);
    EXPECT_EQ(line->provider, expected.provider);
    EXPECT_EQ(line->processor, expected.processor);
    // Compared by a helper because a ChartOption has two parts, and both kind and name must agree.
    ExpectSameChart(line->providerChart, expected.providerChart, "provider chart");
    ExpectSameChart(line->processorChart, expected.processorChart, "processor chart");
    EXPECT_EQ(line->log, expected.log);
    EXPECT_EQ(line->inputs, expected.inputs);
  }
}

// A script's command line, right or wrong, that must end without any window.
TEST(AsksForSilence, SilentSpellingsAndTheListAnywhereButValues) {
  // The check is looser than the parser: /Silent=1 and -silent are errors to ParseCommandLine, yet
  // they count here. An argument needs a leading slash or dash, and the word must be whole, ended
  // by '=', ':', a blank or the end of the argument. So /s=1 asks for silence, while /Sx and
  // /provider=silent do not.
  const struct {
    std::vector<std::wstring> arguments;
    bool silent;
  } cases[] = {
      {{}, false},
      {{L"/provider=C:\\a", L"/processor=D:\\b"}, false},
      {{L"/uninstall", L"/all"}, false},
      {{L"/silent"}, true},
      {{L"/provider=C:\\a", L"/Silent=1"}, true},
      {{L"/silent:"}, true},
      {{L"/silent "}, true},
      {{L"/LIST", L"/x"}, true},
      {{L"/uninstall", L"-plan"}, true},
      {{L"/Status=1"}, true},
      {{L"/S"}, true},
      {{L"/s=1"}, true},
      {{L"/quiet"}, true},
      {{L"/QN"}, true},
      {{L"/VerySilent"}, true},
      {{L"-silent"}, true},
      {{L"--silent"}, true},
      {{L"-S"}, true},
      {{L"--quiet"}, true},
      {{L"/Sx"}, false},
      {{L"/q"}, false},
      {{L"/provider=silent"}, false},
      {{L"silent"}, false},  // the rest of a value that lost its quotes
      {{L"/provider=C:\\a", L"S"}, false},
  };
  for (const auto& c : cases) {
    // Joined only for the failure message, since these rows have no name; the function itself gets
    // the separate arguments.
    std::wstring line;
    for (const std::wstring& argument : c.arguments) line += argument + L" ";
    // PrintToString turns the wide text into narrow text that the message stream can take.
    EXPECT_EQ(AsksForSilence(c.arguments), c.silent) << testing::PrintToString(line);
  }
}

// The extension may be missing from the option but is added at most once: chart01 matches
// chart01.chr, while chart01.chr does not match chart01.chr.chr. Only A to Z fold, so a capital
// and a small accented letter differ, though the same accented letter matches itself.
TEST(ChartNameMatches, CaseBlindForAToZAndChrOptional) {
  const struct {
    // The two arguments cannot be swapped. The user's text may lack .chr, but a file name without
    // it does not match an option that has it.
    const wchar_t* option;
    const wchar_t* profileFileName;
    bool matches;
  } cases[] = {
      {L"chart01.chr", L"chart01.chr", true},
      {L"chart01", L"chart01.chr", true},
      {L"CHART01", L"Chart01.CHR", true},
      {L"Chart01.CHR", L"chart01.chr", true},
      {L"chart0", L"chart01.chr", false},
      {L"chart01.c", L"chart01.chr", false},
      {L"chart01.chr", L"chart01", false},
      {L"chart01.chr", L"chart01.chr.chr", false},
      {L"chart01.chr.chr", L"chart01.chr", false},
      {L"chart[1]@", L"chart{1}`.chr", false},  // a fold by the 0x20 bit alone would match these
      {L"Émile", L"émile.chr", false},
      {L"émile", L"émile.chr", true},
  };
  for (const auto& c : cases) {
    // Both names are printed, as a row has no label of its own.
    EXPECT_EQ(ChartNameMatches(c.option, c.profileFileName), c.matches)
        << testing::PrintToString(std::wstring(c.option)) << " / "
        << testing::PrintToString(std::wstring(c.profileFileName));
  }
}

}  // namespace
}  // namespace installer
