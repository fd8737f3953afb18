// The window part of the program: the editor, with everything of the toolkit it needs, built as a
// module of its own (vantrel-toolbar-window.so) that the program loads only when a window is to
// open, so that the modes without one never load Qt. The module's one visible function:
#pragma once

// Runs the editor window for that command line (one that asks for the window) to its end, and
// returns the process's exit status.
extern "C" int runWindowProgram(int argc, char** argv);

constexpr char windowProgramFunction[] = "runWindowProgram";
using WindowProgram = int (*)(int argc, char** argv);

// The module's file name, in PREFIX/LIBDIR/vantrel-toolbar when installed and beside the program
// in the build tree.
constexpr char windowModuleName[] = "vantrel-toolbar-window.so";
