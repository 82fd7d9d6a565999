/*
 * Converts between a profile's bytes and its lines; ReadWholeFile and ReplaceWholeFile do the disk
 * work.
 */
#include "profile_file.h"

#include "whole_file.h"

namespace installer {

Lines ReadProfile(const std::wstring& path) { return SplitLines(ReadWholeFile(path)); }

void WriteProfile(const std::wstring& path, const Lines& lines) { ReplaceWholeFile(path, JoinLines(lines)); }

}  // namespace installer
