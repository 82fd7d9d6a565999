#pragma once
// Which chart of a terminal runs our expert, when the terminal starts.

#include <optional>
#include <string>

#include "core/refusal.h"
#include "core/terminal_layout.h"

namespace installer {

// The first chart profile (file name, "chart01.chr") of the terminal's active profile whose
// top-level expert block runs the side's expert; nothing when none does. A profile that cannot be
// listed or read is passed over: this only reports.
std::optional<std::wstring> ChartRunningExpert(const Terminal& terminal, Side side);

}  // namespace installer
