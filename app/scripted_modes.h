// The modes that run without a window or a display: building a skin from pictures, splitting a
// skin into its slots, and the help, version and usage texts.
#pragma once

#include "app/command_line.h"

// Runs a mode other than the window; returns the process's exit status.
int runScriptedMode(const CommandLine& commandLine);
