// The library's boundary: nothing but a result code leaves it. Built without exceptions, so
// every failure inside arrives here as a value.

#include "quorbin.h"

#include "ansi_text.h"
#include "readable_text.h"
#include "task_queue.h"

namespace {

constexpr int kNoneCurrent = 0;
constexpr int kAlreadyCurrent = 1;
constexpr int kInternalError = 2;

// The folder as UTF-16, converted once; false when the pointer is unreadable or memory runs out.
bool WideFolder(const char* folder, taskqueue::WideText& wide) {
  std::size_t length = 0;
  return taskqueue::ReadableLength(folder, length) && taskqueue::WidenAnsi(folder, length, wide);
}

}  // namespace

extern "C" int WINAPI TaskExists(const char* folder) {
  taskqueue::WideText path;
  if (!WideFolder(folder, path)) return 0;
  return taskqueue::CurrentTaskExists(path) == taskqueue::Outcome::Yes ? 1 : 0;
}

extern "C" int WINAPI ProcessTasks(const char* folder, int /*reserved*/) {
  taskqueue::WideText path;
  if (!WideFolder(folder, path)) return kInternalError;
  switch (taskqueue::CurrentTaskExists(path)) {
    case taskqueue::Outcome::Yes:
      return kAlreadyCurrent;
    case taskqueue::Outcome::Failed:
      return kInternalError;
    case taskqueue::Outcome::No:
      break;
  }
  wchar_t task[MAX_PATH];
  switch (taskqueue::FirstWaitingTask(path, task)) {
    case taskqueue::Outcome::Yes:
      return taskqueue::PromoteTask(path, task) ? kNoneCurrent : kInternalError;
    case taskqueue::Outcome::Failed:
      return kInternalError;
    case taskqueue::Outcome::No:
      break;
  }
  return kNoneCurrent;
}
