#pragma once
// Drives the windows of another program from a test running under the same Wine (or Windows):
// start it, find its windows and controls, click and type as a user would, read what they show.

#include "control_reading.h"
#include "launched_program.h"
#include "user_input.h"
#include "wait_until.h"
#include "window_search.h"
#include "wine_window_manager.h"
