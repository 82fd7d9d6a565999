#pragma once

#include <string>

namespace installer {

// The local time now as backup folders and records set aside are named: "20261214-153000".
std::wstring LocalStamp();

}  // namespace installer
