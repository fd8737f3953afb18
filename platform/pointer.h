// The pointer on the main window: left-button clicks, each kept with its point until the frame
// loop takes it (every click queues one event, eventClick or eventDoubleClick), and tooltips over
// areas of the frame that the program names.
#pragma once

#include <string>

namespace platform {

struct Click {
  int x = 0;  // where the button went down, in pixels of the 545 x 79 frame
  int y = 0;
  bool doubled = false;  // the second press of a double click
};

// Takes the oldest click not yet taken; false when there is none.
bool takeClick(Click& click);

// While the pointer rests on columns x .. x+width-1 and rows y .. y+height-1 of the main window's
// frame, a tooltip shows the text. An area named again keeps its first text.
void addPointerTip(int x, int y, int width, int height, const std::string& text);

}  // namespace platform
