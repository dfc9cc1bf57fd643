#include <algorithm>
#include <vector>

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "platform/app.h"
#include "platform/qt_window.h"
#include "platform/top_level.h"
#include "platform/x11_hints.h"

namespace {

// A program that never places its main window still gets its windows.
constexpr int kLongestHoldMs = 1000;

std::vector<CWindowHandle*>& Held()
{
    static std::vector<CWindowHandle*> held;
    return held;
}

CWindowHandle* MainHandle()
{
    CWnd* main = AfxGetMainWnd();
    return main && IsLiveHandle(main->m_hWnd) ? main->m_hWnd : nullptr;
}

void ShowHeld()
{
    std::vector<CWindowHandle*> held;
    held.swap(Held());
    // The main window comes last, so it is the one a window manager that
    // focuses new windows leaves with the focus.
    std::stable_partition(held.begin(), held.end(), [](CWindowHandle* h) { return h->pOwner != nullptr; });
    for (CWindowHandle* h : held)
        if ((h->style & WS_VISIBLE) && !h->frame->isVisible())
            ShowTopLevel(h);
}

} // namespace

bool HoldFirstShow(CWindowHandle* h)
{
    // Only a window manager, and what it shows meanwhile, makes the first
    // place matter; elsewhere windows show when they are told to.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    CWindowHandle* main = MainHandle();
    if (!h->frame || !main || main->bPlaced || (h != main && h->pOwner != main))
        return false;
    if (Held().empty())
        QTimer::singleShot(kLongestHoldMs, qGuiApp, ShowHeld);
    if (std::find(Held().begin(), Held().end(), h) == Held().end())
        Held().push_back(h);
    return true;
}

void NoteWindowPlaced(CWindowHandle* h)
{
    if (h->bPlaced || h != MainHandle())
        return;
    h->bPlaced = true;
    // The rest of the layout (the windows placed after the main one) is
    // done by the time the loop runs again.
    if (!Held().empty())
        QTimer::singleShot(0, qGuiApp, ShowHeld);
}

void ForgetHeldShow(CWindowHandle* h)
{
    Held().erase(std::remove(Held().begin(), Held().end(), h), Held().end());
}

void ShowTopLevel(CWindowHandle* h)
{
    PrepareX11Show(h->frame, h->bSkipTaskbar);
    h->frame->show();
}
