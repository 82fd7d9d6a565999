/*
 * Finds the terminals, formats them and writes the text in one go; a failed write and a
 * std::exception alike become a line on standard error and kRefused.
 */
#include "terminal_list.h"

#include <exception>

#include "core/messages.h"
#include "core/refusal.h"
#include "core/terminal_list.h"
#include "standard_error.h"
#include "standard_output.h"
#include "terminals/terminals_found.h"
#include "win32/wide_text.h"

namespace installer {

int ListTerminals() {
  try {
    if (WriteStandardOutput(TerminalListText(TerminalsFound()))) return kSucceeded;
    TellStandardError(messages::StreamWriteError());
  } catch (const std::exception& error) {
    TellStandardError(win32::WideFromUtf8(error.what()));
  }
  return kRefused;
}

}  // namespace installer
