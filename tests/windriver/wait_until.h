#pragma once
// Polling with a deadline: every wait of the driver ends, whatever the program under test does.

#include <chrono>
#include <functional>

namespace windriver {

using Milliseconds = std::chrono::milliseconds;

// Long enough for a cold start of a 32-bit program under qemu-i386 on a busy machine (4 s here at a
// load of 8, against 1.5 s natively) many times over; only a failing test waits it out.
constexpr Milliseconds kDefaultTimeout{60000};

// Calls condition until it returns true or timeout has passed; true if it did.
bool WaitUntil(const std::function<bool()>& condition, Milliseconds timeout = kDefaultTimeout,
               Milliseconds step = Milliseconds{20});

}  // namespace windriver
