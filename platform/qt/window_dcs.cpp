#include <vector>

#include "platform/client_paint.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

// DCs on a window's client area: CWnd's GetDC and ReleaseDC (platform/wnd.h).

namespace {
// The board asks for a window DC at every frame it shows; released ones wait
// here for the next GetDC instead of being freed and made again.  The pool
// holds no more than were ever out at once.
struct CDcPool
{
    std::vector<CDC*> free;

    ~CDcPool()
    {
        for (CDC* dc : free)
            delete dc;
    }
};

std::vector<CDC*>& FreeWindowDCs()
{
    return Layer().Part<CDcPool>(CLayerPart::DcPool).free;
}
} // namespace

CDC* CWnd::GetDC()
{
    if (!IsLiveHandle(m_hWnd))
        return nullptr;
    std::vector<CDC*>& pool = FreeWindowDCs();
    CDC* dc = nullptr;
    if (pool.empty()) {
        dc = new CDC;
        dc->m_hDC = new CDeviceContext;
    } else {
        dc = pool.back();
        pool.pop_back();
        *dc->m_hDC = CDeviceContext(); // a fresh DC's defaults
    }
    dc->m_hDC->kind = CDCKind::Window;
    dc->m_hDC->window = CWindowRef(m_hWnd);
    return dc;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    CDeviceContext* state = pDC->m_hDC;
    CWindowHandle* h = state && state->kind == CDCKind::Window ? state->window.Get() : nullptr;
    if (h && h->client && !state->dirty.isEmpty()) {
        // Show what was drawn now, even if the caller then blocks.
        ShowClientArea(h, state->dirty, CShowMode::ScreenImage);
    }
    if (state && state->kind == CDCKind::Window) {
        FreeWindowDCs().push_back(pDC);
        return 1;
    }
    delete pDC;
    return 1;
}
