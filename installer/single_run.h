#pragma once
// One Tessaline run at a time on the machine: two runs at once would both back up, copy and
// append blocks, and a chart would end up with two. Every front end holds this while it checks
// and changes terminals.

#include "win32/unique_handle.h"

namespace installer {

class SingleRun {
 public:
  // Takes the machine-wide lock without waiting.
  SingleRun();
  ~SingleRun();
  SingleRun(const SingleRun&) = delete;
  SingleRun& operator=(const SingleRun&) = delete;

  // False when another run holds it: this one must change nothing.
  bool Held() const { return held_; }

 private:
  win32::KernelHandle mutex_;
  bool held_ = false;
};

}  // namespace installer
