#pragma once

// The pointer driven through the X server's test extension, with the same
// lines the Wayland desktops' pointer clients read, in one connection.
//
// Each argument is a line: "move X Y", "press left|right",
// "release left|right", "pause MS".  Returns 0, or 2 on a line it does not
// know.
int RunPointer(int nLines, char** lines);
