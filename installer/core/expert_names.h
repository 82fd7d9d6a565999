#pragma once
// The expert of each side, and the library it loads from its terminal's libraries folder.

#include "refusal.h"

namespace installer {

inline const wchar_t* ExpertName(Side side) { return side == Side::Provider ? L"Vantrel" : L"Quorbin"; }

inline const wchar_t* ExpertLibraryName(Side side) {
  return side == Side::Provider ? L"Vantrel.dll" : L"Quorbin.dll";
}

}  // namespace installer
