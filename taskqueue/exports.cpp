// The library's boundary: nothing but a result code leaves it.

#include "quorbin.h"

#include <optional>
#include <string>

#include "readable_text.h"
#include "task_queue.h"

namespace {

constexpr int kNoneCurrent = 0;
constexpr int kAlreadyCurrent = 1;
constexpr int kInternalError = 2;

}  // namespace

extern "C" int WINAPI TaskExists(const char* folder) {
  try {
    const std::optional<std::string> path = taskqueue::CopyReadableText(folder);
    return path && taskqueue::CurrentTaskExists(*path) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

extern "C" int WINAPI ProcessTasks(const char* folder, int /*reserved*/) {
  try {
    const std::optional<std::string> path = taskqueue::CopyReadableText(folder);
    if (!path) return kInternalError;
    if (taskqueue::CurrentTaskExists(*path)) return kAlreadyCurrent;
    if (const std::optional<std::string> task = taskqueue::FirstWaitingTask(*path)) {
      taskqueue::PromoteTask(*path, *task);
    }
    return kNoneCurrent;
  } catch (...) {
    return kInternalError;
  }
}
