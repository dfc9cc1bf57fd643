/*
 * Plain bit constants, joined with | into a template's style and exStyle fields.
 */
#pragma once

#include "platform/types.h"

// Window, dialog, static and button style bits as dialog templates give them.

enum : DWORD {
    WS_POPUP = 0x80000000,
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000,
    WS_SYSMENU = 0x00080000,
    WS_TABSTOP = 0x00010000,
};

enum : DWORD {
    WS_EX_TOOLWINDOW = 0x00000080,
    WS_EX_APPWINDOW = 0x00040000,
};

enum : DWORD {
    DS_SYSMODAL = 0x0002,
    DS_SETFONT = 0x0040,
    DS_MODALFRAME = 0x0080,
    DS_CENTER = 0x0800,
};

enum : DWORD {
    SS_LEFT = 0x0000,
    SS_CENTER = 0x0001,
    SS_ICON = 0x0003,
    SS_GRAYRECT = 0x0005,
    SS_WHITERECT = 0x0006,
    // The low five bits hold one kind, not separate flags: 0x1103 & SS_TYPEMASK gives 3, SS_ICON,
    // with SS_SUNKEN and SS_NOTIFY masked off.
    SS_TYPEMASK = 0x001F,
    SS_NOPREFIX = 0x0080,
    SS_NOTIFY = 0x0100,
    SS_SUNKEN = 0x1000,
};

enum : DWORD {
    BS_PUSHBUTTON = 0x0000,
};
