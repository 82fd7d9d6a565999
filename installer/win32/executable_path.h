#pragma once

#include <string>

namespace win32 {

// The running executable's full path, at any length; "" when the system gives none.
std::wstring RunningExecutablePath();

}  // namespace win32
