#pragma once
// Tessaline's one entry in Windows' list of installed programs, the terminals it lists, and the
// uninstaller it calls: a copy of the installer in the program files folder.
//
// The terminals are kept in the entry itself, one REG_MULTI_SZ value written in one call: the
// list can never be half-written, and it cannot outlive the entry or be lost apart from it.

#include <string>
#include <vector>

#include "core/listed_terminals.h"
#include "core/terminal_layout.h"
#include "run/installation.h"

namespace installer {

// Where the list's entries live (HKLM); a 32-bit installer on 64-bit Windows writes where the
// system redirects it, which is where the list reads 32-bit programs' entries.
inline constexpr const wchar_t* kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr const wchar_t* kEntryName = L"Tessaline";

// "%ProgramFiles%\Tessaline\uninstall.exe".
std::wstring UninstallerPath();

// The terminals the entry lists. Entries of earlier versions, one per pair ("Tessaline <id>"),
// are folded into the one entry first.
std::vector<ListedTerminal> ListedTerminals();

// ListedTerminals as a plan sees them, changing nothing: the entries of earlier versions are read
// where they are, not folded.
std::vector<ListedTerminal> ListedTerminalsAsTheyStand();

// Copies the running program to UninstallerPath() and adds both terminals to the entry, or
// updates them when listed already (compared as SameTerminalFolder compares them). Throws
// InstallError when either cannot be written.
void RegisterUninstall(const Terminal& provider, const Terminal& processor);

// After a run that did not complete: takes off the list each of the two terminals that holds no
// install record, so that a run put back whole leaves no trace there. Never throws: the list is
// then only longer than it need be.
void UnlistTerminalsWithoutRecord(const Terminal& provider, const Terminal& processor);

// The entry as an installation run keeps it: listed before the first change, unlisted again
// where the run left no record, and registered once installed when that first listing failed.
InstallListing UninstallEntryListing();

// Takes the terminals off the entry's list; once none is left, the entry goes, and the
// uninstaller too, at the next restart when it cannot go at once (it may be what runs).
void UnlistTerminals(const std::vector<Terminal>& terminals);

}  // namespace installer
