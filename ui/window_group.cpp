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
    return pWnd;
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
