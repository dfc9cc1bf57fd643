/*
 * Builds the popup from the menu resource, swaps the stub entry for the layouts, and tracks it for
 * the nearest non-child window. The stub's ID is what identifies the submenu, so the search has to
 * come before the filling. A separate helper turns a context-menu message's point into the screen
 * position to pass in.
 */
#include "ui/popup_menu.h"

#include "platform/menu.h"
#include "platform/styles.h"
#include "res/resource.h"

namespace {

// The "Game" submenu is the one that holds the stub, wherever the menu puts it.
CMenu* FindGameMenu(const CMenu& popup)
{
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        CMenu* pSub = popup.GetSubMenu(i);
        if (pSub && pSub->GetMenuItemID(0) == ID_GAME_STUB)
            return pSub;
    }
    return nullptr;
}

} // namespace

void ShowGameMenu(CWnd* pWnd, int x, int y, const CFlatArray<CLevel>& levels)
{
    // Loaded afresh on every call, so the layout list never grows.
    CMenu menu;
    if (!menu.LoadMenu(IDR_MENU))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    if (CMenu* pGame = FindGameMenu(*pPopup)) {
        for (int i = 0; i < levels.m_nCount; ++i) {
            const char* name = levels[i].m_name.c_str();
            // Layout 0 overwrites the stub and the rest follow it, so position and ID offset
            // agree; with no layouts the stub stays.
            if (i == 0)
                pGame->ModifyMenu(0, MF_BYPOSITION | MF_STRING, ID_LEVEL_FIRST, name);
            else
                pGame->AppendMenu(MF_STRING, ID_LEVEL_FIRST + i, name);
        }
    }
    CWnd* pOwner = pWnd;
    while (pOwner && (pOwner->GetStyle() & WS_CHILD))
        pOwner = pOwner->GetParent();
    if (pOwner)
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, x, y, pOwner);
    menu.DestroyMenu();
}

CPoint ContextMenuPoint(CWnd* pWnd, CPoint point)
{
    // Both must be -1: (-1, 40) is a real point on a monitor left of the primary one.
    if (point.x != -1 || point.y != -1)
        return point;
    CRect client;
    pWnd->GetClientRect(&client);
    pWnd->ClientToScreen(&client);
    return CPoint(client.left + 5, client.top + 5);
}
