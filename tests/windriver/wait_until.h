#pragma once
// Polling with a deadline: every wait of the driver ends, whatever the program under test does.

#include <chrono>
#include <functional>

namespace windriver {

using Milliseconds = std::chrono::milliseconds;

// Long enough for a cold Wine start on a busy machine, short enough that a broken test ends.
constexpr Milliseconds kDefaultTimeout{15000};

// Calls condition until it returns true or timeout has passed; true if it did.
bool WaitUntil(const std::function<bool()>& condition, Milliseconds timeout = kDefaultTimeout,
               Milliseconds step = Milliseconds{20});

}  // namespace windriver
