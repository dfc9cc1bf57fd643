// Pictures for the end-to-end tests: grabbed from a window, read from and
// written to PNG files, and looked at by our own code, so that what a test
// sees does not depend on an image tool's version or its output format.
#pragma once

#include "probe_display.h"

#include <cstdint>
#include <string>
#include <vector>

struct CPicture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;  // w * h pixels, 3 bytes each, row by row

    const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
    std::uint8_t* At(int x, int y) { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

// The window's own pixels (a redirected window's, under a compositor), or
// the screen's for the root window.  False when the window is gone or, with
// no compositor, not wholly on the screen.
bool GrabWindow(const CProbe& probe, Window w, CPicture& pic);

bool LoadPng(const std::string& path, CPicture& pic);
bool SavePng(const std::string& path, const CPicture& pic);

// x11probe's picture commands (grab, catch-solved, crop, differ, red, rgb,
// double, colours, size, cells); argv[1] is the command.  Returns the exit status, or -1 when
// argv[1] is not one of them.
int RunPictureCommand(int argc, char** argv);
