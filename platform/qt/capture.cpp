#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"

// The mouse capture: while a window has it, every mouse message goes to it.

namespace {

struct CCapture
{
    CWnd* pWnd = nullptr;
};

CWnd*& Capture()
{
    return Layer().Part<CCapture>(CLayerPart::Capture).pWnd;
}

} // namespace

CWnd* CWnd::SetCapture()
{
    CWnd* previous = Capture();
    if (IsLiveHandle(m_hWnd))
        Capture() = this;
    return previous;
}

CWnd* CWnd::GetCapture()
{
    CWnd*& capture = Capture();
    if (capture && !IsLiveHandle(capture->m_hWnd))
        capture = nullptr;
    return capture;
}

BOOL ReleaseCapture()
{
    Capture() = nullptr;
    return TRUE;
}
