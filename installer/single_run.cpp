#include "single_run.h"

namespace installer {

namespace {

// "Global\": one lock for every session of the machine, as the terminals and the list of
// installed programs are shared by all.
constexpr const wchar_t* kLockName = L"Global\\Tessaline.Installation";

}  // namespace

SingleRun::SingleRun() : mutex_(CreateMutexW(nullptr, FALSE, kLockName)) {
  if (!mutex_) return;
  // An abandoned lock is taken over: the run that held it ended without letting go.
  const DWORD wait = WaitForSingleObject(mutex_.Get(), 0);
  held_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
}

SingleRun::~SingleRun() {
  if (held_) ReleaseMutex(mutex_.Get());
}

}  // namespace installer
