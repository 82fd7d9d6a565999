#pragma once
// installer.exe /status: whether Tessaline runs in every terminal it is installed in, for a script
// that starts again what stopped. It changes nothing and takes no lock.

namespace installer {

// Writes TerminalStatusText of the terminals the entry in the list of installed programs names, one
// look at each. Returns the ExitCode: succeeded when every one runs with its expert seen; refused
// when any does not, or none is listed (each said on standard error), or the output failed.
int ReportTerminalStatus();

}  // namespace installer
