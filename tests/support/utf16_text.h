#pragma once
// Text as terminals write origin.txt: UTF-16LE after a byte-order mark.

#include <string>

// The ASCII text's bytes in that form.
inline std::string Utf16LEWithMark(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}
