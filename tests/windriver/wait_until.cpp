/*
 * Tests the condition before looking at the clock, so even a zero timeout gets one try, and a slow
 * condition can outlast the deadline.
 */
#include "wait_until.h"

#include <thread>

namespace windriver {

bool WaitUntil(const std::function<bool()>& condition, Milliseconds timeout, Milliseconds step) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(step);
  }
}

}  // namespace windriver
