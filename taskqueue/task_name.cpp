/*
 * Decides whether a file name starts with task and ends with .dat, ignoring ASCII case, by
 * comparing only its two ends.
 */
#include "task_name.h"

namespace taskqueue {
namespace {

constexpr wchar_t kPrefix[] = L"task";
constexpr wchar_t kSuffix[] = L".dat";
constexpr std::size_t kPrefixLength = sizeof kPrefix / sizeof kPrefix[0] - 1;
constexpr std::size_t kSuffixLength = sizeof kSuffix / sizeof kSuffix[0] - 1;

wchar_t LowerAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool EqualsLowerAscii(const wchar_t* text, const wchar_t* lower, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (LowerAscii(text[i]) != lower[i]) return false;
  }
  return true;
}

}  // namespace

bool IsTaskName(const wchar_t* name, std::size_t length) {
  // The length check comes first: it keeps both comparisons inside the name and apart from each
  // other. The shortest match is therefore 8 characters, task.dat.
  return length >= kPrefixLength + kSuffixLength && EqualsLowerAscii(name, kPrefix, kPrefixLength) &&
         EqualsLowerAscii(name + length - kSuffixLength, kSuffix, kSuffixLength);
}

}  // namespace taskqueue
