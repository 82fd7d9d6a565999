#pragma once
// The installer runs elevated, typically from a downloads folder, where a planted DLL could wait
// under a system DLL's name.

namespace installer {

// Call first thing: DLLs loaded from now on come from the system folder only, and a drive without
// a disc gives the wizard's own error instead of a system dialog.
void GuardStart();

}  // namespace installer
