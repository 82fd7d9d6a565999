/*
 * Turns split arguments into a CommandLine or one error message, in two steps. First each argument
 * is looked up in kOptions and stored in its slot of GivenOptions, so unknown, repeated and
 * malformed options stop the parse at once. Then the filled slots are checked against each other,
 * the mode is chosen and the values are copied; what was not given keeps its default.
 * AsksForSilence works on the raw arguments instead, because it must also answer when the parse
 * fails.
 */
#include "command_line.h"

#include <algorithm>
#include <iterator>

namespace installer {
namespace {

wchar_t LowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Passing both ends makes texts of different length unequal instead of reading past the shorter
// one.
bool EqualsIgnoringAsciiCase(std::wstring_view a, std::wstring_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](wchar_t x, wchar_t y) { return LowerAscii(x) == LowerAscii(y); });
}

bool IsOption(const std::wstring& argument) { return !argument.empty() && argument.front() == L'/'; }

// "-silent", "--quiet": an option in another program's style, not the rest of a value ("- B").
bool IsDashedOption(const std::wstring& argument) {
  // A lone hyphen yields the null character here and so is no option; neither is a hyphen before a
  // blank or a digit.
  const wchar_t second = argument.size() > 1 ? LowerAscii(argument[1]) : L'\0';
  return !argument.empty() && argument.front() == L'-' && (second == L'-' || (second >= L'a' && second <= L'z'));
}

bool StartsWithIgnoringAsciiCase(std::wstring_view text, std::wstring_view start) {
  return text.size() >= start.size() && EqualsIgnoringAsciiCase(text.substr(0, start.size()), start);
}

// Other installers' switches for a run without any window: a deployment tool adds them to our
// command line as it would to theirs.
constexpr std::wstring_view kSilentSynonyms[] = {L"S", L"quiet", L"qn", L"VERYSILENT"};

// One option as it appeared. A switch is stored with an empty value, so its presence is told by
// the optional around it.
struct Given {
  std::wstring name;  // as written, for messages
  std::wstring value;
};

// One slot for each meaning, not for each spelling. An empty slot means the option was not given,
// which the checks between options rely on.
struct GivenOptions {
  std::optional<Given> list, silent, uninstall, all, provider, processor, providerChart, processorChart, log;
  std::optional<Given> closeTerminals, plan, status, inputs;
};

// Ties a spelling to its slot through a member pointer, so one loop can fill and compare all
// slots. A new option needs a slot and a row here, and a place in the later checks if it does not
// go with others.
struct OptionRule {
  const wchar_t* name;
  const wchar_t* value;  // what the value stands for; nullptr for a switch
  std::optional<Given> GivenOptions::*slot;
};

// Rows that share a slot are synonyms, so /silent together with /quiet is reported as given twice.
// The silent synonyms also stand in kSilentSynonyms, which AsksForSilence reads; the two must
// agree.
constexpr OptionRule kOptions[] = {
    {L"/list", nullptr, &GivenOptions::list},
    {L"/status", nullptr, &GivenOptions::status},
    {L"/silent", nullptr, &GivenOptions::silent},
    {L"/S", nullptr, &GivenOptions::silent},
    {L"/quiet", nullptr, &GivenOptions::silent},
    {L"/qn", nullptr, &GivenOptions::silent},
    {L"/VERYSILENT", nullptr, &GivenOptions::silent},
    {L"/uninstall", nullptr, &GivenOptions::uninstall},
    {L"/all", nullptr, &GivenOptions::all},
    {L"/provider", L"<folder>", &GivenOptions::provider},
    {L"/processor", L"<folder>", &GivenOptions::processor},
    {L"/provider-chart", L"<chart>", &GivenOptions::providerChart},
    {L"/processor-chart", L"<chart>", &GivenOptions::processorChart},
    {L"/log", L"<file>", &GivenOptions::log},
    {L"/close-terminals", nullptr, &GivenOptions::closeTerminals},
    {L"/plan", nullptr, &GivenOptions::plan},
    {L"/inputs", L"keep|preset", &GivenOptions::inputs},
};

CommandLineError Error(const std::wstring& sentence) { return {sentence + L"\r\n\r\n" + kUsage}; }

std::wstring Quoted(std::wstring_view text) { return L"\"" + std::wstring(text) + L"\""; }

ChartOption Chart(const std::optional<Given>& given) {
  if (!given) return {};
  // A profile called none.chr can still be chosen by writing its extension, since that value
  // differs from the bare word.
  if (EqualsIgnoringAsciiCase(given->value, L"none")) return {ChartOption::Kind::None, {}};
  return {ChartOption::Kind::Named, given->value};
}

std::optional<std::wstring> Value(const std::optional<Given>& given) {
  if (!given) return std::nullopt;
  return given->value;
}

}  // namespace

std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::wstring>& arguments) {
  if (arguments.empty()) return CommandLine{};

  GivenOptions given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::wstring& argument = arguments[i];
    if (!IsOption(argument)) {
      if (IsDashedOption(argument)) {
        return Error(L"Unknown option " + Quoted(argument) + L": options begin with /");
      }
      // The option before it was complete, so this is most likely the rest of a value that
      // holds a blank and lost its quotes.
      if (i > 0 && arguments[i - 1].find(L'=') != std::wstring::npos) {
        // For example, /provider=C:\My Terminal without quotes arrives as /provider=C:\My and
        // Terminal; the equals sign in the argument before gives it away.
        return Error(L"Unexpected " + Quoted(argument) + L": put a value that holds blanks in quotes");
      }
      return Error(L"Unknown option " + Quoted(argument));
    }
    // The first equals sign splits the argument, so a value may hold more of them. Without one,
    // equals is npos and substr takes the whole argument as the name.
    const std::size_t equals = argument.find(L'=');
    const std::wstring name = argument.substr(0, equals);
    const auto rule = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const OptionRule& option) {
      return EqualsIgnoringAsciiCase(option.name, name);
    });
    if (rule == std::end(kOptions)) return Error(L"Unknown option " + Quoted(name));
    std::optional<Given>& slot = given.*(rule->slot);
    // Checked before the form of the value, so a repeated option is reported as such even when its
    // second value is missing.
    if (slot) return Error(L"The option " + name + L" is given twice");

    if (rule->value == nullptr) {
      if (equals != std::wstring::npos) return Error(L"The option " + name + L" takes no value");
    } else if (equals == std::wstring::npos && i + 1 < arguments.size() && !IsOption(arguments[i + 1])) {
      // Catches /provider C:\Terminal, where the value follows as an argument of its own. If
      // another option or nothing follows, the next branch reports the missing value instead.
      return Error(L"Unexpected " + Quoted(arguments[i + 1]) + L": give values as /name=value");
    } else if (equals == std::wstring::npos || equals + 1 == argument.size()) {
      // Covers both /log and /log= with nothing after it: an empty value is never stored, so the
      // later code need not test for one.
      return Error(L"The option " + name + L" needs a value: " + rule->name + L"=" + rule->value);
    }
    slot = Given{name, equals == std::wstring::npos ? std::wstring() : argument.substr(equals + 1)};
  }

  CommandLine line;
  // The list and the status only read: no other option has a meaning there.
  if (const std::optional<Given>& reading = given.list ? given.list : given.status) {
    for (const OptionRule& rule : kOptions) {
      const std::optional<Given>& other = given.*(rule.slot);
      // Compares addresses, not contents: reading refers to the slot itself, so it skips just its
      // own. With /list and /status both given, reading is the list and the status is the one
      // refused.
      if (other && &other != &reading) {
        return Error(L"The option " + other->name + L" does not go with " + reading->name);
      }
    }
    // Returns before the rest is filled in, so silent stays false in these modes.
    line.mode = given.list ? RunMode::List : RunMode::Status;
    return line;
  }
  // A plan writes nothing, a log included.
  if (given.plan && given.log) {
    return Error(L"The option " + given.log->name + L" does not go with " + given.plan->name);
  }
  if (given.uninstall) {
    // An uninstallation takes no charts or inputs, so naming them is refused rather than ignored.
    for (const auto* chart : {&given.providerChart, &given.processorChart, &given.inputs}) {
      if (*chart) return Error(L"The option " + (*chart)->name + L" does not belong to /uninstall");
    }
    if (given.all) {
      for (const auto* folder : {&given.provider, &given.processor}) {
        if (*folder) return Error(L"The option " + (*folder)->name + L" does not go with " + given.all->name);
      }
    } else if (!given.provider && !given.processor) {
      // One of the two folders is enough to uninstall; an installation below needs both.
      return Error(L"Missing /provider=<folder>, /processor=<folder> or /all");
    }
    line.mode = RunMode::Uninstall;
  } else if (given.all) {
    return Error(L"The option " + given.all->name + L" belongs to /uninstall");
  } else if (given.silent || given.plan) {
    if (!given.provider) return Error(L"Missing /provider=<folder>");
    if (!given.processor) return Error(L"Missing /processor=<folder>");
    // A plan without /uninstall lands here too, so this mode alone does not mean that files will
    // change: line.plan has to be looked at as well.
    line.mode = RunMode::SilentInstall;
  } else {
    return Error(L"Missing /silent or /uninstall");
  }
  // A plan asks nothing and shows no window.
  line.plan = given.plan.has_value();
  // Code that tests silent alone therefore keeps its windows away in a plan too.
  line.silent = given.silent.has_value() || line.plan;
  line.all = given.all.has_value();
  line.closeTerminals = given.closeTerminals.has_value();
  line.provider = Value(given.provider);
  line.processor = Value(given.processor);
  line.providerChart = Chart(given.providerChart);
  line.processorChart = Chart(given.processorChart);
  line.log = Value(given.log);
  if (given.inputs) {
    if (EqualsIgnoringAsciiCase(given.inputs->value, L"preset")) {
      // Preset must be asked for by name. Writing keep leaves the default as it is, and any other
      // word is refused.
      line.inputs = InputsChoice::Preset;
    } else if (!EqualsIgnoringAsciiCase(given.inputs->value, L"keep")) {
      return Error(L"The option " + given.inputs->name + L" takes keep or preset, not " + Quoted(given.inputs->value));
    }
  }
  return line;
}

bool AsksForSilence(const std::vector<std::wstring>& arguments) {
  for (const std::wstring& argument : arguments) {
    std::wstring_view name(argument);
    // For an argument made up of slashes and hyphens alone the search gives npos; the minimum then
    // strips it to nothing instead of cutting past its end.
    name.remove_prefix(std::min(name.find_first_not_of(L"/-"), name.size()));
    if (name.size() == argument.size()) continue;  // a value, not an option
    // A beginning is enough for these words, so a slip such as /silently or /list: still counts as
    // a wish for no window.
    if (StartsWithIgnoringAsciiCase(name, L"silent") || StartsWithIgnoringAsciiCase(name, L"list") ||
        StartsWithIgnoringAsciiCase(name, L"plan") || StartsWithIgnoringAsciiCase(name, L"status")) {
      return true;
    }
    // The synonyms must match as whole names, since S would otherwise match /setup or /server.
    // Cutting at the first equals sign, colon or blank still lets /S=1 and /quiet: through.
    name = name.substr(0, name.find_first_of(L"=: "));
    for (const std::wstring_view synonym : kSilentSynonyms) {
      if (EqualsIgnoringAsciiCase(name, synonym)) return true;
    }
  }
  return false;
}

bool ChartNameMatches(std::wstring_view option, std::wstring_view profileFileName) {
  constexpr std::wstring_view kExtension = L".chr";
  const bool hasExtension = option.size() >= kExtension.size() &&
                            EqualsIgnoringAsciiCase(option.substr(option.size() - kExtension.size()), kExtension);
  if (hasExtension) return EqualsIgnoringAsciiCase(option, profileFileName);
  // The length test comes first and keeps both substr calls in range. For chart01 it asks for 7 +
  // 4 = 11 characters, then compares the first 7 with the option and the last 4 with the
  // extension.
  return profileFileName.size() == option.size() + kExtension.size() &&
         EqualsIgnoringAsciiCase(option, profileFileName.substr(0, option.size())) &&
         EqualsIgnoringAsciiCase(kExtension, profileFileName.substr(option.size()));
}

}  // namespace installer
