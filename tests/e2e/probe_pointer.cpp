/*
 * Plays pointer lines through the XTest extension, in order and over one connection. The first
 * unknown line ends the run with 2, but the events before it are still delivered.
 */
#include "probe_pointer.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <time.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

unsigned Button(const char* name)
{
    return std::strcmp(name, "right") == 0 ? 3 : 1;
}

void PauseMs(int ms)
{
    // Splits the time, as tv_nsec must stay below a second: 1500 ms becomes 1 s and 500000000 ns.
    const timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

} // namespace

int RunPointer(int nLines, char** lines)
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "x11probe: cannot open display\n");
        return 1;
    }
    int status = 0;
    for (int i = 0; i < nLines && status == 0; ++i) {
        char word[16] = {};
        char name[16] = {};
        int x = 0, y = 0;
        if (std::sscanf(lines[i], "move %d %d", &x, &y) == 2) {
            XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        } else if (std::sscanf(lines[i], "%15s %15s", word, name) == 2 &&
                   (std::strcmp(word, "press") == 0 || std::strcmp(word, "release") == 0)) {
            XTestFakeButtonEvent(dpy, Button(name), std::strcmp(word, "press") == 0, CurrentTime);
        } else if (std::sscanf(lines[i], "pause %d", &x) == 1) {
            // Xlib buffers requests, so without the flush earlier events could wait out the pause
            // and reach the server together with later ones.
            XFlush(dpy);
            PauseMs(x);
        } else {
            std::fprintf(stderr, "x11probe: no pointer line \"%s\"\n", lines[i]);
            status = 2;
        }
    }
    XSync(dpy, False);
    XCloseDisplay(dpy);
    return status;
}
