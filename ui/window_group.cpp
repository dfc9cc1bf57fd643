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
    if (!m_pWnd) {
        m_pWnd = pWnd;
        m_bOwned = bOwned;
        return pWnd;
    }
    CWindowGroup* pLast = this;
    while (pLast->m_pNext)
        pLast = pLast->m_pNext;
    pLast->m_pNext = new CWindowGroup;
    pLast->m_pNext->m_pWnd = pWnd;
    pLast->m_pNext->m_bOwned = bOwned;
    return pWnd;
}

void CWindowGroup::OffsetAll(int dx, int dy)
{
    for (CWindowGroup* p = this; p && p->m_pWnd; p = p->m_pNext) {
        CRect rect;
        p->m_pWnd->GetWindowRect(&rect);
        p->m_pWnd->MoveWindow(rect.left + dx, rect.top + dy, rect.Width(), rect.Height(), TRUE);
    }
}

void CWindowGroup::Clear()
{
    if (m_bOwned && m_pWnd)
        delete m_pWnd;
    m_pWnd = nullptr;
    m_bOwned = false;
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
