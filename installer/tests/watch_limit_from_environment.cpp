// Linked only into installer_with_faults, in place of command_line/expert_watch_limit.cpp:
//   TESSALINE_WATCH_LIMIT_MS=<milliseconds>   how long the watch after a run lasts
// so that a test of an expert not seen need not wait the minute the shipped program waits.

#include <cstdlib>

#include "command_line/experts_seen.h"

namespace installer {

DWORD ExpertWatchLimit() {
  char limit[16];
  const DWORD length = GetEnvironmentVariableA("TESSALINE_WATCH_LIMIT_MS", limit, sizeof limit);
  if (length == 0 || length >= sizeof limit) return kExpertWatchLimit;
  return static_cast<DWORD>(std::strtoul(limit, nullptr, 10));
}

}  // namespace installer
