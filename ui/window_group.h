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
    // After a placement that the window manager answers in its own time:
    // from now on a window of the group that it holds back from its place
    // (WindowMoved) moves the whole cluster so that every window can stand
    // where it belongs.  Ends at StopSettling or after a few such moves.
    void Settle();
    void StopSettling();
    // A window of the group has moved (its WM_MOVE).
    void WindowMoved(CWnd* pWnd);
    // Empties the group (deleting owned windows), as destruction does.
    void Clear();

    CWnd* m_pWnd = nullptr;
    CWindowGroup* m_pNext = nullptr;
    bool m_bOwned = false;
    CRect m_place; // relative to the board's top-left corner

private:
    // Kept in the head: where the last placement put the board, and the
    // settling after it.
    CPoint m_origin;
    bool m_bPlacing = false;
    bool m_bSettling = false;
    int m_nCorrections = 0;
    CPoint m_corrected; // the sum of the settling's moves so far
};

extern CWindowGroup g_windowGroup;
