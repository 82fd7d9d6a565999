#pragma once
// The invariant, checked on the real files of a scene terminal against its model. Each check
// returns the problems it found, one sentence each: none when it holds.

#include <optional>
#include <string>
#include <vector>

#include "scene.h"

using Problems = std::vector<std::string>;

// Blank lines just before a chart's end count as nothing: to look past that one known fault for
// the others.
void LookPastBlankLinesBeforeChartEnd();

// Every file the trader had is in place as they last had it, or still somewhere a way back can
// take it from: in place under our expert blocks, or a copy below "Tessaline\".
Problems LostFiles(const SceneTerminal& terminal);

// What a true "removed" leaves: every file the trader had back byte for byte, nothing else outside
// "Tessaline\", and no install record.
Problems NotClean(const SceneTerminal& terminal);

// What a true "completed" leaves in one side of the pair: the record, the side's package files,
// and the side's expert block in the chart it was given (the active profile's).
Problems NotInstalled(const SceneTerminal& terminal, bool provider, const std::optional<std::wstring>& chart);
