#pragma once
// A walk over one snapshot of the system's processes.

#include <windows.h>
#include <tlhelp32.h>

#include "win32/unique_handle.h"

namespace installer {

// The processes of one system snapshot, in the snapshot's order.
class ProcessEnumeration {
 public:
  ProcessEnumeration() : snapshot_(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)) {
    entry_.dwSize = sizeof entry_;
    done_ = !snapshot_ || !Process32FirstW(snapshot_.Get(), &entry_);
  }

  // The current process, or nullptr once the walk is over (or the snapshot failed).
  const PROCESSENTRY32W* Current() const { return done_ ? nullptr : &entry_; }
  void Next() { done_ = !Process32NextW(snapshot_.Get(), &entry_); }

 private:
  PROCESSENTRY32W entry_{};
  win32::KernelHandle snapshot_;
  bool done_;
};

}  // namespace installer
