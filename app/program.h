// The run of the program in its three phases: start-up, one frame, and the end. main() runs them
// in order; the tests run frames one at a time.
#pragma once

#include <cstdint>
#include <string>

// The code the current frame's event poll returned.
extern std::int32_t lastEvent;

// Start-up in its fixed order. False, with a reason, when the program cannot start at all.
bool startProgram(std::string& whyNot);

// One frame in its fixed order: event, clear, keyboard, strip, editor, save test, present.
void runFrame();

// The credits, then every release in its fixed order.
void stopProgram();
