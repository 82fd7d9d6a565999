#pragma once

#include <optional>
#include <string>

namespace taskqueue {

// Folders and names are UTF-16, so that every name the folder holds can be renamed: an 8-bit
// listing shows a character outside the ANSI code page as '?' or a look-alike, naming no file.

// Whether CurrentTask.dat exists in the folder as a file, looked up by name without opening it.
bool CurrentTaskExists(const std::wstring& folder);

// Long name of the waiting task that sorts first, if any.
std::optional<std::wstring> FirstWaitingTask(const std::wstring& folder);

// Renames the task to CurrentTask.dat unless that name is taken. Losing the race to another
// caller, or a task that vanished meanwhile, needs no answer: a later call tries again.
void PromoteTask(const std::wstring& folder, const std::wstring& task);

}  // namespace taskqueue
