#include "ui/window_group.h"

CWindowGroup g_windowGroup;

CWindowGroup::~CWindowGroup()
{
    Clear();
}

CWnd* CWindowGroup::Add(CWnd* pWnd, bool bOwned)
{
    if (!pWnd)
        return nullptr;
    CWindowGroup* pNode = this;
    if (m_pWnd) {
        while (pNode->m_pNext)
            pNode = pNode->m_pNext;
        pNode->m_pNext = new CWindowGroup;
        pNode = pNode->m_pNext;
    }
    pNode->m_pWnd = pWnd;
    pNode->m_bOwned = bOwned;
    const CPoint origin = Origin();
    pWnd->GetWindowRect(&pNode->m_place);
    pNode->m_place.OffsetRect(-origin.x, -origin.y);
    return pWnd;
}

void CWindowGroup::SetPlace(CWnd* pWnd, const CRect& place)
{
    for (CWindowGroup* p = this; p && p->m_pWnd; p = p->m_pNext)
        if (p->m_pWnd == pWnd)
            p->m_place = place;
}

CPoint CWindowGroup::Origin() const
{
    CRect board;
    if (m_pWnd)
        m_pWnd->GetWindowRect(&board);
    return board.TopLeft();
}

void CWindowGroup::PlaceAll(int x, int y)
{
    for (CWindowGroup* p = this; p && p->m_pWnd; p = p->m_pNext) {
        CRect target = p->m_place;
        target.OffsetRect(x, y);
        CRect now;
        p->m_pWnd->GetWindowRect(&now);
        if (now != target)
            p->m_pWnd->MoveWindow(&target, TRUE);
    }
}

void CWindowGroup::Clear()
{
    if (m_bOwned && m_pWnd)
        delete m_pWnd;
    m_pWnd = nullptr;
    m_bOwned = false;
    m_place = CRect();
    // Unlink before destroying, so each node's own destructor sees no tail
    // and the list is freed iteratively, not by recursion.
    CWindowGroup* pNext = m_pNext;
    m_pNext = nullptr;
    while (pNext) {
        CWindowGroup* pNode = pNext;
        pNext = pNode->m_pNext;
        pNode->m_pNext = nullptr;
        delete pNode;
    }
}
