#pragma once

#include "platform/styles.h"

// The shapes in which the program's resources (res/) are compiled in: dialog
// templates in dialog units, menus as item trees and icons as pixel pictures.
// The platform reads them through the three Find functions, which res/
// defines.

enum : UINT {
    MF_STRING = 0x0000,
    MF_BYCOMMAND = 0x0000,
    MF_POPUP = 0x0010,
    MF_BYPOSITION = 0x0400,
    MF_SEPARATOR = 0x0800,
};

enum class CControlClass { Static, Button };

struct CDialogItemTemplate
{
    CControlClass kind;
    DWORD style;     // WS_CHILD | WS_VISIBLE | SS_... or BS_...
    int nId;         // -1: no identifier of its own
    int x, y, cx, cy; // dialog units
    const char* pszText; // SS_ICON: unused, see nIconId
    int nIconId = 0;
};

struct CDialogTemplate
{
    DWORD style;
    DWORD exStyle;
    int x, y, cx, cy; // dialog units; the size is the client area's
    const char* pszCaption;
    const char* pszFaceName;
    int nPointSize;
    const CDialogItemTemplate* pItems;
    int nItems;
};

struct CMenuItemTemplate
{
    UINT nFlags;              // MF_STRING, MF_SEPARATOR or MF_POPUP
    UINT nId;
    const char* pszText;
    const CMenuItemTemplate* pItems; // MF_POPUP: the submenu
    int nItems;
};

struct CMenuTemplate
{
    const CMenuItemTemplate* pItems;
    int nItems;
};

// One picture of an icon: nSize x nSize pixels, 0xAARRGGBB, rows top-down.
struct CIconImage
{
    int nSize;
    const std::uint32_t* pPixels;
};

struct CIconTemplate
{
    const CIconImage* pImages;
    int nImages;
};

// Null when the program has no such resource.
const CDialogTemplate* FindDialogTemplate(UINT nId);
const CMenuTemplate* FindMenuTemplate(UINT nId);
const CIconTemplate* FindIconTemplate(UINT nId);
