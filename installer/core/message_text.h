#pragma once
// Rules for texts that reach the user.

#include <string>
#include <string_view>

namespace installer {

// The system's error text without trailing blanks, line breaks and periods.
std::wstring TrimSystemErrorText(std::wstring_view text);

// The default error display's rule: adds "." unless the message is empty or ends in "." or in a
// character whose code is below that of ".".
std::string WithFinalPeriod(std::string_view message);

}  // namespace installer
