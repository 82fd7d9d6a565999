/*
 * Finds, in the running program's own loaded image, the pointer through which it calls an imported
 * function, and exchanges that pointer. A caller keeps what SwapImport returns and swaps it in
 * again to undo the change.
 */
#include "import_slot.h"

#include <cstring>
#include <stdexcept>
#include <string>

void** ImportSlot(const char* library, const char* function) {
  auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name; ++entry) {
    if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), library) != 0) continue;
    // The two tables run in step: this one keeps the names, while the loader has filled the other
    // with addresses, so the position of a name gives its slot.
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      // An import by ordinal has no name to compare.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
        return reinterpret_cast<void**>(&slots->u1.Function);
      }
    }
  }
  throw std::runtime_error(std::string("no import slot for ") + function);
}

void* SwapImport(void** slot, void* function) {
  DWORD protection = 0;
  // The slot may lie on a read-only page, where the write below would fault.
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) throw std::runtime_error("cannot patch imports");
  void* const before = *slot;
  *slot = function;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
  return before;
}
