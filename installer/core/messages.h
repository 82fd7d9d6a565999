#pragma once
// Every sentence the installer shows a user (message box, standard error, the log's outcome), in
// one place: one wording per situation, shared by the wizard, the command line and the tests.
// Sentences end without a period; folders and files are quoted as given.

#include <string>
#include <string_view>
#include <vector>

#include "refusal.h"

namespace installer::messages {

// Refusals before a run.
std::wstring SelectFolder(Side side);  // "Select signal provider's folder"
std::wstring SelectDifferentFolders();  // two lines
std::wstring NotATerminalFolder();      // the wizard's pick: one folder, so none is named
std::wstring NotATerminalFolder(std::wstring_view folder);
std::wstring NoSuchFolder(std::wstring_view folder);
std::wstring CloseTerminal(std::wstring_view folder);
// A terminal found running, closed on "Yes" and started again after the run.
std::wstring CloseTerminalToInstall(std::wstring_view folder);
std::wstring CloseTerminalToUninstall(std::wstring_view folder);
std::wstring TerminalDidNotClose(std::wstring_view folder);
std::wstring WaitingForTerminal(std::wstring_view folder);
std::wstring TerminalStartedAgain(std::wstring_view folder);
// Refused as not closed, it ended later and runs again.
std::wstring TerminalStartedAgainAfterWait(std::wstring_view folder);
// Refused as not closed, it had not ended when the watch for it stopped.
std::wstring TerminalStillRuns(std::wstring_view folder);
// The wizard's label while it watches for a terminal that did not close in time.
std::wstring WaitingToStartAgain(std::wstring_view folder);
std::wstring TerminalNotStartedAgain(std::wstring_view folder, std::wstring_view reason);
std::wstring NoChartToInstallTo(std::wstring_view folder);
std::wstring NoChartNamed(std::wstring_view chart, std::wstring_view folder);
std::wstring ChartRunsAnotherExpert(std::wstring_view entry, std::wstring_view expert);
std::wstring ChartHasNoEnd(std::wstring_view entry);
std::wstring QueueFolderNotWritable(std::wstring_view queueFolder, bool onlyTooLong);
std::wstring LogInsideRunFolder(std::wstring_view log, std::wstring_view folder);

// Failures of a run; the copy's is fixed, the system's reason goes to the log.
std::wstring CannotCopy(std::wstring_view fileName);  // "Can not copy StdLib.ex4"
// "<what> "<path>". <system text>"
std::wstring PathFailure(std::wstring_view what, std::wstring_view path, std::wstring_view systemText);
std::wstring StreamWriteError();
// A failure's message with its cause, for standard error and the log:
// "<message> ("<path>" of the terminal in "<folder>"): <system text>", the terminal left out
// when none is known.
std::wstring FileFailure(std::wstring_view message, std::wstring_view path, std::wstring_view terminalFolder,
                         std::wstring_view systemText);
// An uninstallation stops before it changes anything: what Tessaline placed is not known.
std::wstring UnreadableInstallRecord(std::wstring_view record);

// The second line of a run that failed after it changed files, once it put them back.
std::wstring TerminalsAsTheyWere();
std::wstring TerminalAsItWas(std::wstring_view folder);
struct NotPutBack {
  std::wstring path;
  std::wstring copy;  // where its bytes from before the run are; empty when it was new
};
std::wstring FilesNotPutBack(const std::vector<NotPutBack>& files);

// Outcomes.
std::wstring InstallationCompleted();
// A trader's input value carried into the expert's new block: "Quorbin: LotSize=0.50000000 kept".
std::wstring InputKept(std::wstring_view expert, std::wstring_view input, std::wstring_view value);
// Both terminals are installed, but the way back through the list of installed programs is not.
std::wstring InstalledWithoutUninstallEntry(std::wstring_view reason);
std::wstring UninstallQuestion(const std::vector<std::wstring>& folders);  // one folder or more

// After a run that started terminals again, while and when it watches for the experts to run.
std::wstring WaitingForExperts(unsigned seconds);
// The expert's library is loaded from the terminal's own folder: the only thing called "runs".
std::wstring ExpertRuns(std::wstring_view expert, std::wstring_view folder);
// Not seen within the watch, with what to check; never a failure of the installation.
std::wstring ExpertNotSeenYet(std::wstring_view expert, std::wstring_view folder);
// A terminal the run did not start: what it takes for the expert to run there.
std::wstring StartTerminalForExpert(std::wstring_view expert, std::wstring_view folder);
// The same three on the done page, short enough for two terminals and one advice to fit it.
std::wstring ExpertRunsBriefly(std::wstring_view expert, std::wstring_view folder);
std::wstring ExpertNotSeenYetBriefly(std::wstring_view expert, std::wstring_view folder);
std::wstring StartTerminalBriefly(std::wstring_view folder);
// Said once below the short lines when some expert was not seen.
std::wstring ExpertsNotSeenChecks();

// installer.exe /status: each terminal that keeps it from exit 0.
std::wstring TerminalNotRunning(std::wstring_view folder);
std::wstring ExpertNotSeen(std::wstring_view expert, std::wstring_view folder);
std::wstring InstalledInNoTerminal();

// Refusals of a second installer while one runs on the machine.
std::wstring AnotherInstallationRuns();

}  // namespace installer::messages
