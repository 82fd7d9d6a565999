#pragma once
// installer.exe /list: the terminals of this computer on standard output, for a script to pick
// the folders it passes to /provider and /processor.

namespace installer {

// Writes TerminalListText of TerminalsFound, without any window. Returns the ExitCode: listed
// (also when nothing was found: the header alone), or failed, said on standard error.
int ListTerminals();

}  // namespace installer
