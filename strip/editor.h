// The editor's part of every frame: the help line, the cursor box and the editor keys.
#pragma once

#include "strip/toolbar.h"

// Draws the help line and the cursor box on the surface, then applies Right, Left and Return.
void handleEditorFrame();

// The latch rule for one editor key: it acts when it is down in this frame's snapshot and the
// latch is clear, and then sets the latch before its effect.
bool editorKeyActs(ScanCode key);
