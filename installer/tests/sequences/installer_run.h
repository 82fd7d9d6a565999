#pragma once
// The installer's test twin run as a script runs it, with one fault (or none) played on the
// scene's terminals.

#include <windows.h>

#include <optional>
#include <string>

#include "scene.h"

struct RunEnd {
  std::optional<DWORD> exitCode;  // nothing: it did not end in time
  bool killed = false;            // ended by its fault, at a change
  bool windowAppeared = false;
  std::string standardError;
};

// `fault` as TESSALINE_FAULT takes it ("kill 12"), empty for none. The log is the scene's.
RunEnd RunInstaller(const Scene& scene, const std::wstring& arguments, const std::string& fault);

// How a run ended, for a step's line: "exit 0: Installation is completed".
std::string Ending(const RunEnd& end);
