// Loading the window module (app/window_module.h) from its fixed place beside the program's own
// file, and running it.
#pragma once

// Runs the window module on the command line and returns its exit status; when the module cannot
// be found or loaded, says why in one line on standard error and returns 1.
int runWindowModule(int argc, char** argv);
