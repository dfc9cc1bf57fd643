#pragma once

// Platform-private: the program's one connection to the X server.

#include <cstdint>

struct xcb_connection_t;

// Null on other platforms, where nothing X11 is asked or told.
xcb_connection_t* X11Connection();

// The server's atom for a name (one round trip; XCB_ATOM_NONE on failure).
uint32_t X11Atom(xcb_connection_t* c, const char* name);
