#pragma once
// The profile a terminal opens at start, whose charts it runs and writes back when it closes.

#include <string>

namespace installer {

// The name in <profilesFolder>\lastprofile.ini, in the letter case written there, when
// <profilesFolder>\<name> is a folder; "default" otherwise, as the terminal falls back to it.
std::wstring ActiveProfileName(const std::wstring& profilesFolder);

}  // namespace installer
