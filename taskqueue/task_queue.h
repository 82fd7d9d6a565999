#pragma once

#include <windows.h>

#include "wide_text.h"

namespace taskqueue {

// Folders and names are UTF-16, so that every name the folder holds can be renamed: an 8-bit
// listing shows a character outside the ANSI code page as '?' or a look-alike, naming no file.
// Every step reports running out of memory as Failed.

enum class Outcome { No, Yes, Failed };

// Whether CurrentTask.dat exists in the folder as a file, looked up by name without opening it.
Outcome CurrentTaskExists(const WideText& folder);

// The long name of the waiting task that sorts first goes to `first`: No when none waits.
Outcome FirstWaitingTask(const WideText& folder, wchar_t (&first)[MAX_PATH]);

// Renames the task to CurrentTask.dat unless that name is taken. Losing the race to another
// caller, or a task that vanished meanwhile, needs no answer: a later call tries again.
// False only when memory runs out before the rename.
bool PromoteTask(const WideText& folder, const wchar_t* task);

}  // namespace taskqueue
