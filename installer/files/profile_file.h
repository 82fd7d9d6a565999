#pragma once
// Reading and writing chart profiles on disk.

#include <string>
#include <string_view>

#include "core/profile_text.h"

namespace installer {

// Reads the whole file as bytes (others may read it meanwhile, not write); any file, not only profiles.
// Throws InstallError "Cannot open file "<full path>". <system text>".
std::string ReadProfileBytes(const std::wstring& path);

// The same, as lines under the text rules of profiles.
Lines ReadProfile(const std::wstring& path);

// Paths may be of any length. Contents are bytes: profiles are 8-bit text.
// Replaces the file whole or not at all: the text goes to a temporary file beside it (~tessaline<n>.tmp),
// flushed to disk, which then takes the profile's place in one rename. Throws InstallError
// "Cannot create file "<full path>". <system text>" (a read-only profile gives the access-denied
// text and stays read-only) or "Stream write error"; on any failure the old profile keeps its
// bytes and the temporary file is gone.
void WriteProfile(const std::wstring& path, const Lines& lines);

// The same for any bytes: how the install record is written and an original put back.
void ReplaceFileBytes(const std::wstring& path, std::string_view bytes);

// Creates a file that must not exist yet, with the bytes flushed to disk: a copy kept in a folder
// of its own needs no temporary name. Throws as ReplaceFileBytes; on any failure no file is left.
void WriteNewFile(const std::wstring& path, std::string_view bytes);

}  // namespace installer
