#pragma once

// Platform-private: whether the window system puts new windows where the
// program asks (window_form.cpp chooses the form of the game's windows by it).

// Two probe windows; true when they stand where they were asked to.
bool WindowSystemHonoursPlacement();

// Whether a window manager runs on the X server and announces itself by the
// desktop hints (_NET_SUPPORTING_WM_CHECK), as every desktop's does.
bool DesktopWindowManagerRuns();
