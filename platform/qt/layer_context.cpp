#include "platform/layer_context.h"

#include "platform/app.h"

namespace {
CLayerContext* g_pCurrent = nullptr;
CWinApp* g_pApp = nullptr;
} // namespace

void SetApplicationObject(CWinApp* pApp)
{
    g_pApp = pApp;
}

// Declared with the class in platform/app.h; here, beside the other state the
// layer starts with, so that every part may ask it.
CWinApp* AfxGetApp()
{
    return g_pApp;
}

CLayerContext::CLayerContext() : m_pOuter(g_pCurrent)
{
    g_pCurrent = this;
}

CLayerContext::~CLayerContext()
{
    Renew();
    g_pCurrent = m_pOuter;
}

void CLayerContext::Renew()
{
    // The parts made last may use those made before them: they go first.
    for (;;) {
        CSlot* last = nullptr;
        for (CSlot& slot : m_slots)
            if (slot.p && (!last || slot.nMade > last->nMade))
                last = &slot;
        if (!last)
            break;
        void* p = last->p;
        last->p = nullptr;
        last->destroy(p);
    }
}

CWnd* MainWindow()
{
    const CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

CLayerContext& Layer()
{
    if (!g_pCurrent)
        new CLayerContext(); // reachable through g_pCurrent to the end
    return *g_pCurrent;
}
