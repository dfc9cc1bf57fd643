#pragma once

#include "platform/wnd.h"

// The windows that move together: a singly linked list whose head is
// g_windowGroup.  The first window lives in the head itself; later ones get
// heap nodes appended at the end, so the list keeps the order of adding.
//
// The first window is the board.  Every node also knows where its window
// belongs relative to the board's top-left corner, so the cluster keeps the
// shape the layout gave it even where a window manager clamped or refused a
// move: the next placement puts every window back where it belongs.
class CWindowGroup
{
public:
    CWindowGroup() = default;
    ~CWindowGroup();
    CWindowGroup(const CWindowGroup&) = delete;
    CWindowGroup& operator=(const CWindowGroup&) = delete;

    // Null adds nothing and returns null; otherwise returns pWnd, whose place
    // relative to the board is where it stands now.
    CWnd* Add(CWnd* pWnd, bool bOwned);
    // Records where pWnd belongs relative to the board's top-left corner, size
    // included; a window that is not in the group is ignored.
    void SetPlace(CWnd* pWnd, const CRect& place);
    // The board's top-left corner on the screen, where it stands now.
    CPoint Origin() const;
    // Puts the board's top-left corner at (x, y) and every window at its
    // place relative to it, in list order.  A window that already stands
    // there is left alone.
    void PlaceAll(int x, int y);
    // Empties the group (deleting owned windows), as destruction does.
    void Clear();

    CWnd* m_pWnd = nullptr;
    CWindowGroup* m_pNext = nullptr;
    bool m_bOwned = false;
    CRect m_place; // relative to the board's top-left corner
};

extern CWindowGroup g_windowGroup;
