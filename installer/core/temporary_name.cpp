/*
 * Builds a name from prefix, number and suffix, and recognises one by taking the same three parts
 * off again.
 */
#include "temporary_name.h"

#include "decimal_text.h"

namespace installer {

namespace {

constexpr std::wstring_view kPrefix = L"~tessaline";
constexpr std::wstring_view kSuffix = L".tmp";

}  // namespace

std::wstring TemporaryFileName(unsigned number) {
  return std::wstring(kPrefix) + WideDecimalText(number) + std::wstring(kSuffix);
}

bool IsTemporaryFileName(std::wstring_view name) {
  // The size test demands at least one digit and, coming first, keeps the subtraction below from
  // wrapping on short names.
  if (name.size() <= kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return false;
  }
  const std::wstring_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits.size() > 1 && digits[0] == L'0') return false;
  unsigned number = 0;
  for (const wchar_t digit : digits) {
    // Testing the limit before each digit keeps number at 1009 or less, so a long row of digits
    // cannot overflow it.
    if (digit < L'0' || digit > L'9' || number > kLastTemporaryNumber) return false;
    number = number * 10 + static_cast<unsigned>(digit - L'0');
  }
  return number <= kLastTemporaryNumber;
}

}  // namespace installer
