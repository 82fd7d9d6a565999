#pragma once
// The 8.3 form of an existing path as Windows gives it, or the path itself where it has none.

#include <string>

std::wstring ShortPath(const std::wstring& path);
