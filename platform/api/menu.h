#pragma once

#include <functional>

#include "platform/resource_format.h"
#include "platform/text.h"
#include "platform/wnd.h"

enum : UINT {
    TPM_LEFTALIGN = 0x0000,
    TPM_TOPALIGN = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
};

// A menu: a list of items, each a string with a command id, a separator or a
// submenu.  Submenus belong to their menu and die with it.
class CMenu
{
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();

    // The submenu at nPos, null when the item is not a submenu.  The object
    // lives as long as this menu.
    CMenu* GetSubMenu(int nPos) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const; // -1 (as UINT) for submenus, 0 for separators

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const char* pszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, const char* pszNewItem = nullptr);

    // Shows the menu with its top-left corner at (x, y) in screen
    // coordinates (moved only to stay on the screen) and returns when it
    // closes.  A chosen item is posted to pWnd as WM_COMMAND.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT pRect = nullptr);
};

// Tests stand in for the user: while set, TrackPopupMenu shows nothing and
// calls the hook with the menu and the point instead; the command id it
// returns (0: nothing chosen) is posted as the user's choice would be.
using CMenuTrackHook = std::function<UINT(const CMenu& menu, int x, int y)>;
void SetMenuTrackHook(CMenuTrackHook hook);
