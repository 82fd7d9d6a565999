#pragma once
// Rules for texts that reach the user.

#include <string>
#include <string_view>
#include <vector>

namespace installer {

// The system's error text without trailing blanks, line breaks and periods.
std::wstring TrimSystemErrorText(std::wstring_view text);

// The default error display's rule: adds "." unless the message is empty or ends in "." or in a
// character whose code is below that of ".".
std::string WithFinalPeriod(std::string_view message);

// The texts joined by `separator`; when longer than `room` characters, cut to room with "..." at
// the end, so that a label of fixed size shows what fits and says that more follows.
std::wstring JoinedWithin(const std::vector<std::wstring>& texts, std::wstring_view separator, std::size_t room);

}  // namespace installer
