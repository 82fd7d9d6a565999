// The library's boundary: nothing but a result code leaves it.

#include "quorbin.h"

#include <optional>
#include <string>

#include "ansi_text.h"
#include "readable_text.h"
#include "task_queue.h"

namespace {

constexpr int kNoneCurrent = 0;
constexpr int kAlreadyCurrent = 1;
constexpr int kInternalError = 2;

// The folder as UTF-16, converted once; nothing when the pointer is unreadable.
std::optional<std::wstring> WideFolder(const char* folder) {
  const std::optional<std::string> text = taskqueue::CopyReadableText(folder);
  if (!text) return std::nullopt;
  return taskqueue::WidenAnsi(*text);
}

}  // namespace

extern "C" int WINAPI TaskExists(const char* folder) {
  try {
    const std::optional<std::wstring> path = WideFolder(folder);
    return path && taskqueue::CurrentTaskExists(*path) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

extern "C" int WINAPI ProcessTasks(const char* folder, int /*reserved*/) {
  try {
    const std::optional<std::wstring> path = WideFolder(folder);
    if (!path) return kInternalError;
    if (taskqueue::CurrentTaskExists(*path)) return kAlreadyCurrent;
    if (const std::optional<std::wstring> task = taskqueue::FirstWaitingTask(*path)) {
      taskqueue::PromoteTask(*path, *task);
    }
    return kNoneCurrent;
  } catch (...) {
    return kInternalError;
  }
}
