#include "quorbin_library.h"

#include <stdexcept>
#include <string>

#include "temp_folder.h"

namespace {

template <typename Function>
Function Export(HMODULE module, const char* name) {
  const FARPROC address = GetProcAddress(module, name);
  if (address == nullptr) throw std::runtime_error(std::string("Quorbin.dll does not export ") + name);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

}  // namespace

QuorbinLibrary::QuorbinLibrary() {
  const std::wstring path = ExecutableFolder() + L"\\Quorbin.dll";
  module_ = LoadLibraryW(path.c_str());
  if (module_ == nullptr) throw std::runtime_error("cannot load Quorbin.dll from beside the test");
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
