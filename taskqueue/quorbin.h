#pragma once
// Quorbin: a first-in queue of task files in one folder, handed out one at a time.
//
// Waiting tasks are files named task*.dat; the current task is the file CurrentTask.dat.
// ProcessTasks promotes the waiting task whose long name sorts first (CompareStringA's order, user's
// locale, case ignored) by renaming it to CurrentTask.dat, unless that file already exists. Names
// are handled as UTF-16, so a name the ANSI code page cannot hold is promoted like any other.
// The rename never replaces, so when two callers race only one promotion lands; the loser's
// task stays waiting for a later call. Whoever takes CurrentTask.dat removes it, which lets the
// next task through. Folders are never queued, and a folder named CurrentTask.dat is not a
// current task. Nothing is kept between calls and nothing but a result code leaves the library.

#include <windows.h>

extern "C" {

// 1 when CurrentTask.dat exists as a file in the folder, otherwise 0 (also when it cannot tell).
int WINAPI TaskExists(const char* folder);

// 0: nothing was current; the first waiting task, if any, was renamed to CurrentTask.dat.
// 1: a task is current already; nothing was done.
// 2: internal error (unreadable folder text, no memory) before any rename.
// The second argument is reserved and never read.
int WINAPI ProcessTasks(const char* folder, int reserved);

}
