#pragma once
// What stops a run before it changes anything: the message the user sees and the field that gets
// the keyboard focus before it shows. The wizard, the command line and the uninstallation all
// refuse through this one type, and a run from the command line ends with one of the exit codes.

#include <string>

namespace installer {

enum class Side { Provider, Processor };

// Where the keyboard focus goes before a refusal shows: a side's root field or chart list.
enum class FocusField { None, Provider, Processor, ProviderCharts, ProcessorCharts };

inline FocusField FolderField(Side side) { return side == Side::Provider ? FocusField::Provider : FocusField::Processor; }
inline FocusField ChartField(Side side) {
  return side == Side::Provider ? FocusField::ProviderCharts : FocusField::ProcessorCharts;
}

struct Refusal {
  FocusField focus = FocusField::None;
  std::wstring message;
  std::wstring detail = {};  // for standard error and the log: the message with its cause; empty when it says all
};

enum ExitCode : int { kSucceeded = 0, kRefused = 1, kBadCommandLine = 2 };

}  // namespace installer
