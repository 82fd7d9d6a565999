#pragma once

#include <cstddef>

namespace taskqueue {

inline constexpr wchar_t kCurrentTaskName[] = L"CurrentTask.dat";
inline constexpr wchar_t kTaskPattern[] = L"task*.dat";

// Whether a long file name matches task*.dat, case-blind. The wildcard search alone is not
// enough: it also matches through 8.3 aliases, so "task1.dat~" or "task1.data" would be found.
bool IsTaskName(const wchar_t* name, std::size_t length);

}  // namespace taskqueue
