#pragma once
// Taking Tessaline out of terminals again, from the command line or the list of installed programs.

#include "core/command_line.h"

namespace installer {

// With /all: every terminal the list of installed programs names, by the data folder it was
// installed into; one whose folder no longer exists is skipped, named, and taken off the list.
// With folders: the terminals they stand for, refused as TerminalsToUninstall refuses; a terminal
// the list names is taken by its recorded data folder. Asks first unless silent. A terminal that
// runs is closed with /close-terminals, or when the user agrees (unless silent), and started
// again afterwards; otherwise refused. Then uninstalls each and takes it off the list; the entry and the uninstaller go
// with the last. The outcome goes to a message box (unless silent), the log and a redirected
// standard error. Returns the ExitCode: removed, or refused, failed or not confirmed.
int UninstallFromCommandLine(const CommandLine& commandLine);

// The same uninstallation's plan on standard output (run/plan_text.h), changing nothing: no file,
// no entry (an earlier version's entries are read where they are), no terminal closed, no log, no
// question. Refused whole: the message on standard error; a terminal it would not uninstall is
// named there too, with the run's exit code.
int PrintUninstallationPlan(const CommandLine& commandLine);

}  // namespace installer
