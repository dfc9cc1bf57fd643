#pragma once

// Platform-private: what a window is and shows (wnd_state.cpp, with CWnd's
// visibility, focus, relatives, texts and icons).

class CWnd;

// The window whose client area has the keyboard focus, or null.
CWnd* FocusWindow();
