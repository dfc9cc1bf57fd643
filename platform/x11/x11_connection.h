#pragma once

// Platform-private: the program's one connection to the X server.

struct xcb_connection_t;

// Null on other platforms, where nothing X11 is asked or told.
xcb_connection_t* X11Connection();
