#pragma once
// The names of the temporary files a write leaves beside its target until the rename: ours
// exactly, so that what a stopped run left behind can be told from anything a trader keeps.

#include <string>
#include <string_view>

namespace installer {

// A write steps over names still taken, up to this number.
inline constexpr unsigned kLastTemporaryNumber = 100;

// "~tessaline<number>.tmp", the number in decimal without leading zeros.
std::wstring TemporaryFileName(unsigned number);

// Whether a file name is one that TemporaryFileName gives, letter for letter.
bool IsTemporaryFileName(std::wstring_view name);

}  // namespace installer
