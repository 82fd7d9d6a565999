#include "quorbin_library.h"

#include <stdexcept>
#include <string>

namespace {

template <typename Function>
Function Export(HMODULE module, const char* name) {
  const FARPROC address = GetProcAddress(module, name);
  if (address == nullptr) throw std::runtime_error(std::string("Quorbin.dll does not export ") + name);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

}  // namespace

std::string ExecutableFolder() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) throw std::runtime_error("cannot tell the executable's path");
  const std::string full(path, length);
  return full.substr(0, full.rfind('\\'));
}

QuorbinLibrary::QuorbinLibrary() {
  const std::string path = ExecutableFolder() + "\\Quorbin.dll";
  module_ = LoadLibraryA(path.c_str());
  if (module_ == nullptr) throw std::runtime_error("cannot load " + path);
  try {
    task_exists_ = Export<decltype(task_exists_)>(module_, "TaskExists");
    process_tasks_ = Export<decltype(process_tasks_)>(module_, "ProcessTasks");
  } catch (...) {
    FreeLibrary(module_);
    throw;
  }
}

QuorbinLibrary::~QuorbinLibrary() { FreeLibrary(module_); }

const QuorbinLibrary& Quorbin() {
  static const QuorbinLibrary library;
  return library;
}
