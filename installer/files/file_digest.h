#pragma once
// Checksums of the files an installation places, through the system's own SHA-256.

#include <string>
#include <string_view>

namespace installer {

// 64 lower-case hex digits. Throws InstallError when the system offers no SHA-256.
std::string Sha256Hex(std::string_view bytes);

}  // namespace installer
