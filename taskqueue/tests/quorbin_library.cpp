/*
 * Loads the DLL once per process and resolves its two exports into typed pointers, throwing if a
 * step fails, so callers never get a half-loaded library.
 */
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

QuorbinLibrary::QuorbinLibrary() {
  module_ = LoadLibraryW(L"" QUORBIN_DLL);
  if (module_ == nullptr) throw std::runtime_error("cannot load " QUORBIN_DLL);
  // The destructor does not run for an object whose constructor throws, so the module is freed
  // here before the exception goes on.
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
