#pragma once
// Terminals as they live on a trader's computer, many at once, for the /list test and benchmark.

#include "temp_folder.h"

namespace installer {

// `count` terminals below `temp`: terminal.exe in "Programs\Terminal NNNN", and a data folder
// "AppData\MetaQuotes\Terminal\<id ending in NNNN>" with its libraries, a profile and an
// origin.txt naming that installation folder.
void MakeInstalledTerminals(const TempFolder& temp, int count);

}  // namespace installer
