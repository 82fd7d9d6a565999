#pragma once

#include <optional>
#include <string>

namespace taskqueue {

// Whether CurrentTask.dat exists in the folder as a file, judged from the folder listing.
bool CurrentTaskExists(const std::string& folder);

// Long name of the waiting task that sorts first, if any.
std::optional<std::string> FirstWaitingTask(const std::string& folder);

// Renames the task to CurrentTask.dat unless that name is taken. Losing the race to another
// caller, or a task that vanished meanwhile, needs no answer: a later call tries again.
void PromoteTask(const std::string& folder, const std::string& task);

}  // namespace taskqueue
