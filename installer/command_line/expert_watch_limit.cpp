/*
 * Answers with the constant, kept apart so linking can replace it.
 */
#include "experts_seen.h"

namespace installer {

DWORD ExpertWatchLimit() { return kExpertWatchLimit; }

}  // namespace installer
