#include "ui/window_group.h"

#include "ui/held_back.h"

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
    m_origin = CPoint(x, y);
    // Our own moves report themselves at once, before the server has them.
    const bool bWasPlacing = m_bPlacing;
    m_bPlacing = true;
    for (CWindowGroup* p = this; p && p->m_pWnd; p = p->m_pNext) {
        CRect target = p->m_place;
        target.OffsetRect(x, y);
        CRect now;
        p->m_pWnd->GetWindowRect(&now);
        if (now != target)
            p->m_pWnd->MoveWindow(&target, TRUE);
    }
    m_bPlacing = bWasPlacing;
}

namespace {

// Enough for every side of the cluster and a late answer or two; a window
// manager that keeps pushing gets no more.
constexpr int kMaxCorrections = 6;

} // namespace

void CWindowGroup::Settle()
{
    m_bSettling = true;
    m_nCorrections = 0;
    m_corrected = CPoint();
}

void CWindowGroup::StopSettling()
{
    m_bSettling = false;
}

void CWindowGroup::WindowMoved(CWnd* pWnd)
{
    if (!m_bSettling || m_bPlacing)
        return;
    const CWindowGroup* p = this;
    while (p && p->m_pWnd && p->m_pWnd != pWnd)
        p = p->m_pNext;
    if (!p || p->m_pWnd != pWnd)
        return;
    CRect target = p->m_place;
    target.OffsetRect(m_origin.x, m_origin.y);
    CRect actual;
    pWnd->GetWindowRect(&actual);
    const CPoint shift = HeldBackShift(target, actual, m_corrected);
    if (shift == CPoint())
        return;
    if (++m_nCorrections > kMaxCorrections) {
        m_bSettling = false;
        return;
    }
    m_corrected = m_corrected + shift;
    PlaceAll(m_origin.x + shift.x, m_origin.y + shift.y);
}

void CWindowGroup::Clear()
{
    if (m_bOwned && m_pWnd)
        delete m_pWnd;
    m_pWnd = nullptr;
    m_bOwned = false;
    m_place = CRect();
    m_bSettling = false;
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
