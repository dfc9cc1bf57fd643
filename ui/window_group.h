#pragma once

#include "platform/wnd.h"

// The windows that move together: a singly linked list whose head is
// g_windowGroup.  The first window lives in the head itself; later ones get
// heap nodes appended at the end, so the list keeps the order of adding.
// Walk it from the head to the first node without a window.
class CWindowGroup
{
public:
    CWindowGroup() = default;
    ~CWindowGroup();
    CWindowGroup(const CWindowGroup&) = delete;
    CWindowGroup& operator=(const CWindowGroup&) = delete;

    // Null adds nothing and returns null; otherwise returns pWnd.
    CWnd* Add(CWnd* pWnd, bool bOwned);
    // Empties the group (deleting owned windows), as destruction does.
    void Clear();

    CWnd* m_pWnd = nullptr;
    CWindowGroup* m_pNext = nullptr;
    bool m_bOwned = false;
};

extern CWindowGroup g_windowGroup;
