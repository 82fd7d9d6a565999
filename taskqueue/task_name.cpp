#include "task_name.h"

#include <cstring>

namespace taskqueue {
namespace {

constexpr char kPrefix[] = "task";
constexpr char kSuffix[] = ".dat";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr std::size_t kSuffixLength = sizeof kSuffix - 1;

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsLowerAscii(const char* text, const char* lower, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (LowerAscii(text[i]) != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool IsTaskName(const char* name, std::size_t length) {
  return length >= kPrefixLength + kSuffixLength && EqualsLowerAscii(name, kPrefix, kPrefixLength) &&
         EqualsLowerAscii(name + length - kSuffixLength, kSuffix, kSuffixLength);
}

}  // namespace taskqueue
