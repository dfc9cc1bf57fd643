// Starting a program and timing its windows: launch-mapped and wait-pixel.
#pragma once

#include "probe_faces.h"

#include <vector>

// What happens to the program once it has been measured.
enum class EAfter { Leave, Kill, Hold };

struct CLaunchOptions {
    int nWindows = 1;
    double timeoutS = 30.0;
    EAfter after = EAfter::Leave;
    bool bWantFaces = false;
    std::vector<CRegion> regions;
    std::vector<char*> command;
};

const int kExitTimeout = 3;

// Prints the "key value" lines; returns 0, 1 (no display, or the program
// ended before it was measured), kExitTimeout, or under EAfter::Hold the
// program's own exit status.
int RunLaunch(const CLaunchOptions& opt);
