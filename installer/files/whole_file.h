#pragma once
// Files read and written whole, as bytes; paths of any length. The one place that opens a file to
// read it all, to replace it or to create it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// The whole file; others may read it meanwhile, not write. Throws InstallError
// "Cannot open file "<full path>". <system text>".
std::string ReadWholeFile(const std::wstring& path);

// The whole file when it holds at most maxBytes, read while anyone else may hold it open (a
// running terminal); nothing when it is missing, unreadable or larger.
std::optional<std::string> ReadWholeFileAtMost(const std::wstring& path, std::size_t maxBytes);

// The file's first maxBytes bytes, or all of a smaller one, shared as ReadWholeFileAtMost;
// nothing when it is missing or unreadable.
std::optional<std::string> ReadFileStart(const std::wstring& path, std::size_t maxBytes);

// Replaces the file whole or not at all: the bytes go to a temporary file beside it
// (~tessaline<n>.tmp), flushed to disk, which then takes the file's place in one rename. Throws
// InstallError "Cannot create file "<full path>". <system text>" (a read-only file gives the
// access-denied text and stays read-only) or "Stream write error"; on any failure the old file
// keeps its bytes and the temporary file is gone.
void ReplaceWholeFile(const std::wstring& path, std::string_view bytes);

// Creates a file that must not exist yet, with the bytes flushed to disk: a copy kept in a folder
// of its own needs no temporary name. Throws as ReplaceWholeFile; on any failure no file is left.
void CreateWholeFile(const std::wstring& path, std::string_view bytes);

}  // namespace installer
