#pragma once

// Platform-private: which window system the game's windows live on, the
// one place that reads the toolkit's platform names.

#include <string>

enum class CWindowSystem {
    X11,     // the toolkit's "xcb"
    Wayland, // "wayland", "wayland-egl", ...
    Other,   // the tests' offscreen platform, and any other
};

// The window system a toolkit platform name stands for.
CWindowSystem WindowSystemNamed(const std::string& platform);
// The one the running toolkit talks to.
CWindowSystem TheWindowSystem();
