// The icon a window shows in a taskbar (_NET_WM_ICON), against a picture of
// the icon the program should show.
#pragma once

// x11probe icon WINDOW REF.png: takes the window's icon of REF's size and
// prints how many of its pixels differ from REF's: in opacity, or in colour
// where both are opaque.  1 when the window has no icon of that size.
int RunIcon(unsigned long window, const char* refPath);
