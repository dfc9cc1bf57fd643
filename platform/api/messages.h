#pragma once

#include "platform/types.h"

// Message numbers, command ids and the small codes that travel with them.

enum : UINT {
    WM_DESTROY = 0x0002,
    WM_SETFOCUS = 0x0007,
    WM_KILLFOCUS = 0x0008,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_ICONERASEBKGND = 0x0027,
    WM_QUERYDRAGICON = 0x0037,
    WM_CONTEXTMENU = 0x007B,
    WM_SETICON = 0x0080,
    WM_INITDIALOG = 0x0110,
    WM_COMMAND = 0x0111,
    WM_TIMER = 0x0113,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_USER = 0x0400,
};

// Dialog command ids.
enum : int {
    IDOK = 1,
    IDCANCEL = 2,
};

// Button notification carried in the high word of WM_COMMAND's wParam.
enum : WORD { BN_CLICKED = 0 };

// Button state flags of mouse messages (wParam).
enum : UINT {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
};

// WM_SETICON's wParam.
enum : WPARAM {
    ICON_SMALL = 0,
    ICON_BIG = 1,
};

// PeekMessage's last argument.
enum : UINT {
    PM_REMOVE = 1,
};

// ShowWindow's command.
enum : int {
    SW_HIDE = 0,
    SW_SHOW = 5,
};

struct MSG
{
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    CPoint pt;
};
