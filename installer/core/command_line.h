#pragma once
// The command line of unattended runs: a silent installation for servers, an uninstallation, the
// list of the computer's terminals, and the status of those Tessaline is installed in.
// Only its form is checked here; the run checks the folders and looks the charts up.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kept_inputs.h"

namespace installer {

enum class RunMode { Wizard, SilentInstall, Uninstall, List, Status };

struct ChartOption {
  enum class Kind { First, None, Named };
  Kind kind = Kind::First;  // First: the first chart the wizard would list
  std::wstring name;        // Named: as given, ".chr" perhaps left out
};

struct CommandLine {
  RunMode mode = RunMode::Wizard;
  bool silent = false;
  bool all = false;  // uninstall from every terminal the list of installed programs names
  bool closeTerminals = false;  // close a running terminal without asking, start it again afterwards
  bool plan = false;  // only print what the run would change: changes nothing, shows no window
  std::optional<std::wstring> provider, processor;  // folders as given
  ChartOption providerChart, processorChart;
  std::optional<std::wstring> log;
  InputsChoice inputs = InputsChoice::Keep;  // an installation's: the trader's inputs, or the presets
};

struct CommandLineError {
  std::wstring message;  // one sentence without a final period, a blank line, then kUsage
};

inline constexpr const wchar_t* kUsage =
    L"installer.exe /silent /provider=<folder> /processor=<folder> [/provider-chart=<chart>|none] "
    L"[/processor-chart=<chart>|none] [/inputs=keep|preset] [/close-terminals] [/log=<file>]\r\n"
    L"installer.exe /uninstall [/provider=<folder>] [/processor=<folder>] [/silent] [/close-terminals] "
    L"[/log=<file>]\r\n"
    L"installer.exe /uninstall /all [/silent] [/close-terminals] [/log=<file>]\r\n"
    L"installer.exe /plan <the options of /silent or of /uninstall, but /log>\r\n"
    L"installer.exe /list\r\n"
    L"installer.exe /status";

// `arguments` follow the program name, already split and unquoted; none at all is the wizard.
// Option names are case-blind, values are given as /name=value.
std::variant<CommandLine, CommandLineError> ParseCommandLine(const std::vector<std::wstring>& arguments);

// Whether a script wants no window, also from a command line that is wrong: an argument that
// begins with /silent, /list, /plan or /status (/silent=1, /Silent:), another installer's switch
// for silence (/S, /quiet, /qn, /VERYSILENT), or any of these after dashes (-silent, --quiet)
// rather than /.
bool AsksForSilence(const std::vector<std::wstring>& arguments);

// Whether a chart option names a profile file, ".chr" added to the option unless it ends so.
// Only A to Z compare case-blind: the file system has the last word on other letters.
bool ChartNameMatches(std::wstring_view option, std::wstring_view profileFileName);

}  // namespace installer
