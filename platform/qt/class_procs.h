#pragma once

// Platform-private: the window class's own behaviour behind DefWindowProc
// (class_procs.cpp).

#include "platform/types.h"

LRESULT ClassWindowProc(CWindowHandle* h, UINT message, WPARAM wParam, LPARAM lParam);
