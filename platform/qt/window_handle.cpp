#include <algorithm>
#include <memory>

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include "platform/delivery.h"
#include "platform/host_window.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/widgets.h"
#include "platform/window_disposal.h"
#include "platform/window_handle.h"
#include "platform/window_registry.h"

namespace {

// Tool windows and owned windows have no taskbar entry of their own.
bool SkipsTaskbar(DWORD exStyle, bool bOwned)
{
    return (exStyle & WS_EX_TOOLWINDOW) || (bOwned && !(exStyle & WS_EX_APPWINDOW));
}

Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle, bool bOwned)
{
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    // An owned window with a caption is a dialog box.
    if (SkipsTaskbar(exStyle, bOwned))
        flags |= ((style & WS_CAPTION) == WS_CAPTION && !(exStyle & WS_EX_TOOLWINDOW)) ? Qt::Dialog : Qt::Tool;
    // The system-modal bit is what makes a classic window topmost.
    if (style & DS_SYSMODAL)
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

} // namespace

CRect FrameInsets(DWORD style)
{
    const int kDialogFrame = 3;
    const int kCaption = 18;
    if ((style & WS_CAPTION) == WS_CAPTION)
        return CRect(kDialogFrame, kDialogFrame + kCaption, kDialogFrame, kDialogFrame);
    if (style & DS_MODALFRAME)
        return CRect(kDialogFrame, kDialogFrame, kDialogFrame, kDialogFrame);
    if (style & WS_BORDER)
        return CRect(1, 1, 1, 1);
    return CRect();
}

CWindowHandle* CreateTopLevelWindow(CWnd* pWnd, CWindowKind kind, DWORD style, DWORD exStyle,
                                    const CRect& windowRect, const char* pszCaption,
                                    CWindowHandle* pOwner)
{
    auto* h = new CWindowHandle;
    h->pWnd = pWnd;
    h->kind = kind;
    h->style = style & ~WS_VISIBLE;
    h->exStyle = exStyle;
    h->text = pszCaption;
    h->pOwner = pOwner;
    h->insets = FrameInsets(style);
    // A captionless window is an area of the game's one window, made inside
    // it; a box keeps a window of its own.
    QWidget* host = HostFor(style);
    h->frame = new CFrameWidget(h, host, host ? Qt::Widget : TopLevelFlags(style, exStyle, pOwner != nullptr));
    h->frame->setWindowTitle(QString::fromUtf8(pszCaption ? pszCaption : ""));
    h->client = new CClientWidget(h, h->frame);
    h->frame->setGeometry(windowRect.left, windowRect.top, std::max(windowRect.Width(), 1),
                          std::max(windowRect.Height(), 1));
    h->client->setGeometry(h->insets.left, h->insets.top,
                           std::max(windowRect.Width() - h->insets.left - h->insets.right, 0),
                           std::max(windowRect.Height() - h->insets.top - h->insets.bottom, 0));
    h->client->setFocusPolicy(Qt::StrongFocus);
    // A box's window the window manager stacks over its owner's (without Qt
    // destroying or disabling them together: the platform does that itself,
    // as the classic system does).
    if (host) {
        AddHostedArea(h);
    } else if (pOwner && pOwner->frame) {
        QWidget* ownerWindow = pOwner->frame->window();
        ownerWindow->winId();
        h->frame->winId();
        if (h->frame->windowHandle())
            h->frame->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    RegisterWindow(h);
    if (pWnd)
        pWnd->m_hWnd = h;
    return h;
}

CWindowHandle* CreateChildWindow(std::unique_ptr<CWnd> pControl, CWindowKind kind, DWORD style, int nId,
                                 const CRect& rect, const char* pszText, CWindowHandle* pParent)
{
    auto* h = new CWindowHandle;
    h->kind = kind;
    h->style = (style | WS_CHILD) & ~WS_VISIBLE;
    h->nId = nId;
    h->text = pszText;
    h->pParent = pParent;
    pParent->children.push_back(h);
    h->pControlWnd = std::move(pControl);
    h->pWnd = h->pControlWnd.get();
    h->pWnd->m_hWnd = h;
    h->client = new CClientWidget(h, pParent->client);
    h->client->setGeometry(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
    // A static control without the notify style lets the mouse through to
    // the window beneath it.
    if (kind == CWindowKind::Static && !(style & SS_NOTIFY))
        h->client->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->client->setFocusPolicy(Qt::NoFocus);
    RegisterWindow(h);
    // A Qt child that is neither shown nor hidden appears with its parent;
    // a control without WS_VISIBLE must stay hidden.
    if (style & WS_VISIBLE) {
        h->style |= WS_VISIBLE;
        h->client->show();
    } else {
        h->client->hide();
    }
    return h;
}

namespace {

// The window, the windows it owns and its children.
void DestroyWindowHandle(CWindowHandle* h)
{
    if (!IsLiveHandle(h) || h->bDestroying)
        return;
    h->bDestroying = true;
    // Owned windows go first, as they would with their owner gone.  One's
    // WM_DESTROY may take another with it.
    std::vector<CWindowRef> owned;
    for (CWindowHandle* other : LiveHandles())
        if (other->pOwner == h)
            owned.emplace_back(other);
    for (const CWindowRef& other : owned)
        if (CWindowHandle* still = other.Get())
            DestroyWindowHandle(still);

    if (h->pWnd)
        DeliverMessage(h, WM_DESTROY, 0, 0);
    while (!h->children.empty())
        DestroyWindowHandle(h->children.back());
    if (h->pParent) {
        auto& siblings = h->pParent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
    }
    if (CWnd::GetCapture() == h->pWnd)
        ReleaseCapture();
    for (CWindowHandle* other : LiveHandles())
        if (other->pOwner == h)
            other->pOwner = nullptr;
    h->StopTimers();
    h->DropPosted();
    UnregisterWindow(h);

    QWidget* outer = h->OuterWidget();
    // This file made them, as widgets.h's classes.
    if (h->client)
        static_cast<CClientWidget*>(h->client.data())->m_pHandle = nullptr;
    if (h->frame)
        static_cast<CFrameWidget*>(h->frame.data())->m_pHandle = nullptr;
    if (outer)
        DisposeWidget(outer);
    if (h->pWnd && h->pWnd->m_hWnd == h)
        h->pWnd->m_hWnd = nullptr;
    if (h->pControlWnd && h->pControlWnd->m_hWnd == h)
        h->pControlWnd->m_hWnd = nullptr;
    delete h;
}

} // namespace

BOOL CWnd::DestroyWindow()
{
    if (!IsLiveHandle(m_hWnd))
        return FALSE;
    CWindowHandle* h = m_hWnd;
    if (h->pWnd != this) {
        // The control's own object while another subclasses it: it lets go,
        // and the control stays with the object that has its messages.
        m_hWnd = nullptr;
        return TRUE;
    }
    const CWindowRef window(h);
    DestroyWindowHandle(h);
    m_hWnd = nullptr;
    // Asked by a handler while the window is going already: the rest of its
    // destruction calls this object no more, as it may be deleted next.
    if (window.Get() && h->pWnd == this)
        h->pWnd = nullptr;
    return TRUE;
}

void DestroyRemainingWindows()
{
    // Children go with their parents, owned windows with their owners.
    std::vector<CWindowRef> open;
    for (CWindowHandle* h : LiveHandles())
        if (!h->pParent)
            open.emplace_back(h);
    for (const CWindowRef& window : open)
        if (CWindowHandle* h = window.Get())
            DestroyWindowHandle(h);
    DeleteDisposedWidgets();
    // Timer hosts and Qt's own leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
