// The editor's part of every frame: the help line, the cursor box and the editor keys; and the
// mouse on the slots.
#pragma once

#include "strip/toolbar.h"

// Draws the help line and the cursor box on the surface, then applies Right, Left and Return.
void handleEditorFrame();

// The latch rule for one editor key: it acts when it is down in this frame's snapshot and the
// latch is clear, and then sets the latch before its effect.
bool editorKeyActs(ScanCode key);

// The slot shown under a point of the frame, or -1 off the strip.
int slotShownAt(int x, int y);

// Gives each slot on the screen a tooltip with its title ("4 Kad").
void nameSlotsOnScreen();

// Takes the click the frame's event announced: on a slot it moves the cursor there, and the
// second press of a double click then opens the open dialog for it, as Return does. A click off
// the strip does nothing. Clicks leave the key latch alone.
void takeSlotClick();
