#pragma once
// Chart profiles read and written whole (files/whole_file) as lines under the text rules of
// profiles: 8-bit text, CR LF.

#include <string>

#include "core/profile_text.h"

namespace installer {

// Throws as ReadWholeFile.
Lines ReadProfile(const std::wstring& path);

// Replaces the profile as ReplaceWholeFile does, a CR LF after every line.
void WriteProfile(const std::wstring& path, const Lines& lines);

}  // namespace installer
