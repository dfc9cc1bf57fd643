/*
 * Builds menus from resource templates into a tree of item data, lets callers read and change it,
 * and shows it as a popup. The tree is the lasting state: a toolkit menu is filled from it for
 * each popup and thrown away afterwards. A loaded menu owns its whole tree, while the wrapper
 * handed out for a submenu only points into its parent's. The chosen command reaches the window as
 * a posted WM_COMMAND, so it is handled after tracking has returned.
 */
#include <string>
#include <vector>

#include <QAction>
#include <QMenu>

#include "platform/host_window.h"
#include "platform/layer_context.h"
#include "platform/menu.h"
#include "platform/menu_data.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

namespace {

struct CMenuHook
{
    CMenuTrackHook hook;
};

// The hook lives in the layer context, so renewing the context drops it; do not keep the reference
// across that.
CMenuTrackHook& TrackHook()
{
    return Layer().Part<CMenuHook>(CLayerPart::MenuHook).hook;
}

std::unique_ptr<CMenuData> BuildMenu(const CMenuItemTemplate* pItems, int nItems, bool bSubmenu)
{
    auto menu = std::make_unique<CMenuData>();
    menu->bSubmenu = bSubmenu;
    for (int i = 0; i < nItems; ++i) {
        CMenuData::Item item;
        item.nFlags = pItems[i].nFlags;
        item.nId = pItems[i].nId;
        item.text = pItems[i].pszText ? pItems[i].pszText : "";
        if (item.nFlags & MF_POPUP)
            item.pSub = BuildMenu(pItems[i].pItems, pItems[i].nItems, true);
        menu->items.push_back(std::move(item));
    }
    return menu;
}

// Recurses into submenus. Each QMenu made by addMenu belongs to its parent, so all of them go with
// the outermost one.
void FillQMenu(QMenu& qmenu, const CMenuData& data)
{
    for (const CMenuData::Item& item : data.items) {
        if (item.nFlags & MF_SEPARATOR) {
            qmenu.addSeparator();
        } else if (item.pSub) {
            QMenu* sub = qmenu.addMenu(QString::fromUtf8(item.text.c_str()));
            FillQMenu(*sub, *item.pSub);
        } else {
            QAction* action = qmenu.addAction(QString::fromUtf8(item.text.c_str()));
            action->setData(item.nId);
        }
    }
}

} // namespace

void SetMenuTrackHook(CMenuTrackHook hook)
{
    TrackHook() = std::move(hook);
}

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    const CMenuTemplate* t = FindMenuTemplate(nIDResource);
    if (!t || m_hMenu)
        return FALSE;
    // Ownership passes to the raw handle here; DestroyMenu deletes it.
    m_hMenu = BuildMenu(t->pItems, t->nItems, false).release();
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // A submenu's data belongs to its parent's item, so its wrapper only lets go of it.
    if (!m_hMenu->bSubmenu)
        delete m_hMenu;
    m_hMenu = nullptr;
    return TRUE;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (!m_hMenu || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size()))
        return nullptr;
    CMenuData::Item& item = m_hMenu->items[static_cast<std::size_t>(nPos)];
    if (!item.pSub)
        return nullptr;
    // Made on first request and kept in the item, so repeated calls return the same pointer. It
    // lasts until the item is modified or the parent menu is destroyed.
    if (!item.pSubWrapper) {
        item.pSubWrapper = std::make_unique<CMenu>();
        item.pSubWrapper->m_hMenu = item.pSub.get();
    }
    return item.pSubWrapper.get();
}

int CMenu::GetMenuItemCount() const
{
    return m_hMenu ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!m_hMenu || nPos < 0 || nPos >= static_cast<int>(m_hMenu->items.size()))
        return 0;
    const CMenuData::Item& item = m_hMenu->items[static_cast<std::size_t>(nPos)];
    // A submenu answers 0xFFFFFFFF, which differs from the 0 given for a separator or a bad
    // position.
    if (item.pSub)
        return static_cast<UINT>(-1);
    return (item.nFlags & MF_SEPARATOR) ? 0 : item.nId;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const char* pszNewItem)
{
    if (!m_hMenu)
        return FALSE;
    CMenuData::Item item;
    // No submenu is attached here, so the stored flags must not claim one.
    item.nFlags = nFlags & ~MF_POPUP;
    item.nId = static_cast<UINT>(nIDNewItem);
    item.text = pszNewItem ? pszNewItem : "";
    m_hMenu->items.push_back(std::move(item));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, const char* pszNewItem)
{
    if (!m_hMenu)
        return FALSE;
    auto& items = m_hMenu->items;
    CMenuData::Item* target = nullptr;
    if (nFlags & MF_BYPOSITION) {
        if (nPosition < items.size())
            target = &items[nPosition];
    } else {
        for (auto& item : items)
            if (!item.pSub && item.nId == nPosition)
                target = &item;
    }
    if (!target)
        return FALSE;
    // The wrapper goes first: its destructor still reads bSubmenu from the data that pSub owns.
    target->pSubWrapper.reset();
    target->pSub.reset();
    target->nFlags = nFlags & ~(MF_BYPOSITION | MF_POPUP);
    target->nId = static_cast<UINT>(nIDNewItem);
    target->text = pszNewItem ? pszNewItem : "";
    return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* pWnd, LPCRECT)
{
    if (!m_hMenu || !pWnd || !IsLiveHandle(pWnd->m_hWnd))
        return FALSE;
    UINT chosen = 0;
    if (TrackHook()) {
        chosen = TrackHook()(*this, x, y);
    } else {
        QMenu qmenu;
        qmenu.setFont(DialogFont());
        FillQMenu(qmenu, *m_hMenu);
        // The menu opens over the game as the game last placed it.
        const QPoint at = ToolkitPointOfGame(pWnd->m_hWnd->client, QPoint(x, y));
        if (QAction* action = qmenu.exec(at))
            chosen = action->data().toUInt();
    }
    // The window may have been destroyed while the menu was open, so it is checked again. Zero
    // means nothing was chosen. Only the low 16 bits of the id are sent: 0x10005 would arrive as
    // 5.
    if (chosen && IsLiveHandle(pWnd->m_hWnd))
        ::PostMessage(pWnd->m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(chosen), 0), 0);
    return TRUE;
}
