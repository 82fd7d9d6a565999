/*
 * Builds the installer's sentences by joining fixed wording with the folders, files, experts and
 * reasons passed in. The functions keep no state, show nothing themselves and return a new string,
 * so an argument has to live only for the call. Paths go through Quoted, and wording that must
 * agree between sentences is shared by calling one function from another or through a common
 * constant. Most parameters are plain string views, so two arguments given in the wrong order
 * still compile and only the sentence shows it.
 */
#include "messages.h"

#include "decimal_text.h"

namespace installer::messages {

namespace {

// The view is copied into a string first because a string view cannot be joined with "+" here.
// Quotes inside the text are not escaped; Windows paths cannot hold any.
std::wstring Quoted(std::wstring_view text) { return L"\"" + std::wstring(text) + L"\""; }

}  // namespace

std::wstring SelectFolder(Side side) {
  // A side other than Provider gets the processor's wording.
  return side == Side::Provider ? L"Select signal provider's folder" : L"Select signal processor's folder";
}

// The break is CR LF, the line end that Windows text controls expect.
std::wstring SelectDifferentFolders() { return L"Select different folders for\r\nsignal provider and signal processor"; }

std::wstring NotATerminalFolder() { return L"It is not Meta Trader 4 root folder"; }

// Extends the sentence of the overload without a folder, so a change of wording there shows up in
// both.
std::wstring NotATerminalFolder(std::wstring_view folder) { return NotATerminalFolder() + L": " + Quoted(folder); }

std::wstring NoSuchFolder(std::wstring_view folder) { return L"There is no folder " + Quoted(folder); }

std::wstring CloseTerminal(std::wstring_view folder) {
  return L"Close the Meta Trader 4 terminal running in " + Quoted(folder);
}

std::wstring CloseTerminalToInstall(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" is running. Close it, install, and start it again?";
}

// Differs from CloseTerminalToInstall only in the verb; both promise that the terminal is started
// again, so a change to that promise belongs in both.
std::wstring CloseTerminalToUninstall(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" is running. Close it, uninstall, and start it again?";
}

std::wstring TerminalDidNotClose(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" did not close";
}

std::wstring WaitingForTerminal(std::wstring_view folder) {
  return L"Waiting for the Meta Trader 4 terminal in " + Quoted(folder) + L" to close";
}

std::wstring TerminalStartedAgain(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" was started again";
}

std::wstring TerminalStartedAgainAfterWait(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" closed after the wait and was started again";
}

// Tells the user to start the terminal by hand, since a terminal that closes after this message is
// no longer watched for.
std::wstring TerminalStillRuns(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" still runs: if it closes later, start it again";
}

std::wstring WaitingToStartAgain(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) +
         L" did not close in time: waiting for it to end, to start it again";
}

std::wstring TerminalNotStartedAgain(std::wstring_view folder, std::wstring_view reason) {
  // The reason goes in as given and ends the sentence, so a period at its end would stay in the
  // text.
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" could not be started again: " + std::wstring(reason);
}

// "advicer" is the check box's own spelling.
std::wstring NoChartToInstallTo(std::wstring_view folder) {
  return L"No chart to install the expert advicer to in " + Quoted(folder);
}

std::wstring NoChartNamed(std::wstring_view chart, std::wstring_view folder) {
  return L"No chart " + Quoted(chart) + L" in " + Quoted(folder);
}

// The entry is the chart as the user chose it from, the expert is what already occupies it; both
// are quoted to keep names with blanks apart from the wording.
std::wstring ChartRunsAnotherExpert(std::wstring_view entry, std::wstring_view expert) {
  return L"Choose another chart: " + Quoted(entry) + L" runs the expert " + Quoted(expert);
}

std::wstring ChartHasNoEnd(std::wstring_view entry) {
  return L"Choose another chart: " + Quoted(entry) + L" has no end of chart";
}

std::wstring QueueFolderNotWritable(std::wstring_view queueFolder, bool onlyTooLong) {
  return L"The folder " + Quoted(queueFolder) + L" cannot be written into a chart profile: " +
         (onlyTooLong ? L"choose a terminal whose path is shorter"
                      : L"choose a terminal whose path uses only characters of this system's language");
}

std::wstring LogInsideRunFolder(std::wstring_view log, std::wstring_view folder) {
  return L"The log " + Quoted(log) + L" lies in " + Quoted(folder) +
         L", which the run changes: choose a log file elsewhere";
}

std::wstring CannotCopy(std::wstring_view fileName) { return L"Can not copy " + std::wstring(fileName); }

std::wstring PathFailure(std::wstring_view what, std::wstring_view path, std::wstring_view systemText) {
  // A what of "Can not open", the path C:\a and the text "Access is denied" give: Can not open
  // "C:\a". Access is denied
  return std::wstring(what) + L" " + Quoted(path) + L". " + std::wstring(systemText);
}

std::wstring StreamWriteError() { return L"Stream write error"; }

std::wstring FileFailure(std::wstring_view message, std::wstring_view path, std::wstring_view terminalFolder,
                         std::wstring_view systemText) {
  // The bracket opened here is closed in the return below, after the optional terminal part, so
  // that the sentence is well formed with and without a folder.
  std::wstring text = std::wstring(message) + L" (" + Quoted(path);
  if (!terminalFolder.empty()) text += L" of the terminal in " + Quoted(terminalFolder);
  return text + L"): " + std::wstring(systemText);
}

std::wstring TerminalsAsTheyWere() { return L"Both terminals are as they were"; }

std::wstring TerminalAsItWas(std::wstring_view folder) {
  return L"The terminal in " + Quoted(folder) + L" is as it was";
}

std::wstring FilesNotPutBack(const std::vector<NotPutBack>& files) {
  std::wstring text = L"These files could not be put back as they were: ";
  // A new file a.ex4 and a replaced b.ex4 with the copy C:\k\b.ex4 give: "a.ex4" (new, to be
  // deleted), "b.ex4" (its copy: "C:\k\b.ex4"). An empty list would leave the opening words with
  // nothing after them, so callers pass at least one file.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) text += L", ";
    text += Quoted(files[i].path) +
            (files[i].copy.empty() ? L" (new, to be deleted)" : L" (its copy: " + Quoted(files[i].copy) + L")");
  }
  return text;
}

std::wstring UnreadableInstallRecord(std::wstring_view record) {
  return L"Nothing is removed: the install record " + Quoted(record) + L" cannot be read";
}

std::wstring InstallationCompleted() { return L"Installation is completed"; }

std::wstring InputKept(std::wstring_view expert, std::wstring_view input, std::wstring_view value) {
  // Name and value are joined by "=" without quotes or blanks, in the form an input line has in a
  // profile.
  return std::wstring(expert) + L": " + std::wstring(input) + L"=" + std::wstring(value) + L" kept";
}

std::wstring WaitingForExperts(unsigned seconds) {
  return L"Waiting up to " + WideDecimalText(seconds) + L" seconds for the experts to run in the terminals started again";
}

std::wstring ExpertRuns(std::wstring_view expert, std::wstring_view folder) {
  return std::wstring(expert) + L" runs in the Meta Trader 4 terminal in " + Quoted(folder);
}

namespace {

// Starts in lower case and without a subject because it continues two sentences, those of
// ExpertNotSeenYet and ExpertsNotSeenChecks. The arrows are written as escapes, so they do not
// depend on the encoding of the source.
constexpr std::wstring_view kNotSeenChecks =
    L"check that AutoTrading is on, that \"Allow DLL imports\" is checked in Tools \u2192 Options \u2192 "
    L"Expert Advisors and in the expert's own properties, and the last lines of the Experts tab";

}  // namespace

std::wstring ExpertNotSeenYet(std::wstring_view expert, std::wstring_view folder) {
  return std::wstring(expert) + L" was not seen running yet in the Meta Trader 4 terminal in " + Quoted(folder) +
         L": " + std::wstring(kNotSeenChecks);
}

// Both experts call a library of their own, so both need DLL imports allowed.
std::wstring StartTerminalForExpert(std::wstring_view expert, std::wstring_view folder) {
  return L"Start the Meta Trader 4 terminal in " + Quoted(folder) + L", switch on AutoTrading and allow DLL imports for " +
         std::wstring(expert);
}

std::wstring ExpertRunsBriefly(std::wstring_view expert, std::wstring_view folder) {
  return std::wstring(expert) + L" runs in " + Quoted(folder);
}

std::wstring ExpertNotSeenYetBriefly(std::wstring_view expert, std::wstring_view folder) {
  return std::wstring(expert) + L" not seen yet in " + Quoted(folder);
}

// Names no expert, unlike StartTerminalForExpert, which keeps the line short.
std::wstring StartTerminalBriefly(std::wstring_view folder) {
  return L"Start the terminal in " + Quoted(folder) + L", switch on AutoTrading and allow DLL imports";
}

std::wstring ExpertsNotSeenChecks() { return L"Where an expert is not seen yet, " + std::wstring(kNotSeenChecks); }

std::wstring TerminalNotRunning(std::wstring_view folder) {
  return L"The Meta Trader 4 terminal in " + Quoted(folder) + L" is not running";
}

// Leaves out the "yet" of ExpertNotSeenYet and the list of checks: it states what is found now,
// not the end of a wait.
std::wstring ExpertNotSeen(std::wstring_view expert, std::wstring_view folder) {
  return std::wstring(expert) + L" is not seen running in the Meta Trader 4 terminal in " + Quoted(folder);
}

std::wstring InstalledInNoTerminal() { return L"Tessaline is not installed in any Meta Trader 4 terminal"; }

std::wstring InstalledWithoutUninstallEntry(std::wstring_view reason) {
  return L"Both terminals are installed, but Tessaline is not in the list of installed programs: " +
         std::wstring(reason);
}

std::wstring UninstallQuestion(const std::vector<std::wstring>& folders) {
  // One folder has its own sentence because "terminal" is singular there; the text below is for
  // two or more, and an empty list would name no folder at all.
  if (folders.size() == 1) return L"Remove Tessaline from the Meta Trader 4 terminal in " + Quoted(folders[0]) + L"?";
  std::wstring list;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // The separator stands before each folder: nothing before the first, " and " before the last,
    // ", " between. Folders A, B and C give "A", "B" and "C". Testing for the first comes first,
    // so the list never opens with a separator.
    list += (i == 0 ? L"" : i + 1 == folders.size() ? L" and " : L", ") + Quoted(folders[i]);
  }
  return L"Remove Tessaline from the Meta Trader 4 terminals in " + list + L"?";
}

std::wstring AnotherInstallationRuns() {
  return L"Another Tessaline installation is running: wait until it ends, then try again";
}

}  // namespace installer::messages
