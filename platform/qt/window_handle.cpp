#include <algorithm>
#include <unordered_map>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWindow>

#include "platform/host_window.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"

namespace {

// The live windows, oldest first, and each one's serial by address: a
// window reference compares the serial it took with the one here, without
// touching a freed handle.
struct CRegistry
{
    std::vector<CWindowHandle*> handles;
    std::unordered_map<const CWindowHandle*, std::uint64_t> serials;
    std::uint64_t nLastSerial = 0; // serials are never given twice
};

CRegistry& TheRegistry()
{
    return Layer().Part<CRegistry>(CLayerPart::Registry);
}

std::vector<CWindowHandle*>& Registry()
{
    return TheRegistry().handles;
}

std::unordered_map<const CWindowHandle*, std::uint64_t>& LiveSerials()
{
    return TheRegistry().serials;
}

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
    if ((style & DS_SYSMODAL) || (exStyle & WS_EX_TOPMOST))
        flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

} // namespace

CWindowHandle* CWindowIdentity::TopLevel()
{
    CWindowHandle* h = static_cast<CWindowHandle*>(this);
    while (h->pParent)
        h = h->pParent;
    return h;
}

CRect FrameInsets(DWORD style)
{
    const int kDialogFrame = 3;
    const int kCaption = 18;
    if ((style & WS_CAPTION) == WS_CAPTION)
        return CRect(kDialogFrame, kDialogFrame + kCaption, kDialogFrame, kDialogFrame);
    if ((style & DS_MODALFRAME) || (style & WS_DLGFRAME))
        return CRect(kDialogFrame, kDialogFrame, kDialogFrame, kDialogFrame);
    if (style & WS_BORDER)
        return CRect(1, 1, 1, 1);
    return CRect();
}

static void Register(CWindowHandle* h)
{
    h->nSerial = ++TheRegistry().nLastSerial;
    Registry().push_back(h);
    LiveSerials()[h] = h->nSerial;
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
    h->frame = new CFrameWidget(h, TopLevelFlags(style, exStyle, pOwner != nullptr));
    h->frame->setWindowTitle(QString::fromUtf8(pszCaption ? pszCaption : ""));
    h->client = new CClientWidget(h, h->frame);
    h->frame->setGeometry(windowRect.left, windowRect.top, std::max(windowRect.Width(), 1),
                          std::max(windowRect.Height(), 1));
    h->client->setGeometry(h->insets.left, h->insets.top,
                           std::max(windowRect.Width() - h->insets.left - h->insets.right, 0),
                           std::max(windowRect.Height() - h->insets.top - h->insets.bottom, 0));
    h->client->setFocusPolicy(Qt::StrongFocus);
    // A captionless window is an area of the game's one window; a box keeps
    // a window of its own, which the window manager stacks over its owner's
    // (without Qt destroying or disabling them together: the platform does
    // that itself, as the classic system does).
    if (!AdoptIntoHost(h) && pOwner && pOwner->frame) {
        QWidget* ownerWindow = pOwner->frame->window();
        ownerWindow->winId();
        h->frame->winId();
        if (h->frame->windowHandle())
            h->frame->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    Register(h);
    if (pWnd)
        pWnd->m_hWnd = h;
    return h;
}

CWindowHandle* CreateChildWindow(CWnd* pWnd, CWindowKind kind, DWORD style, int nId,
                                 const CRect& rect, const char* pszText, CWindowHandle* pParent)
{
    auto* h = new CWindowHandle;
    h->kind = kind;
    h->style = (style | WS_CHILD) & ~WS_VISIBLE;
    h->nId = nId;
    h->text = pszText;
    h->pParent = pParent;
    pParent->children.push_back(h);
    if (!pWnd) {
        h->pControlWnd = std::make_unique<CWnd>();
        pWnd = h->pControlWnd.get();
    }
    h->pWnd = pWnd;
    pWnd->m_hWnd = h;
    h->client = new CClientWidget(h, pParent->client);
    h->client->setGeometry(rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
    // A static control without the notify style lets the mouse through to
    // the window beneath it.
    if (kind == CWindowKind::Static && !(style & SS_NOTIFY))
        h->client->setAttribute(Qt::WA_TransparentForMouseEvents);
    h->client->setFocusPolicy(Qt::NoFocus);
    Register(h);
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

bool IsLiveHandle(const CWindowHandle* h)
{
    return h && LiveSerials().count(h) != 0;
}

CWindowRef::CWindowRef(CWindowHandle* h)
    : m_pHandle(IsLiveHandle(h) ? h : nullptr), m_nSerial(m_pHandle ? h->nSerial : 0)
{
}

CWindowHandle* CWindowRef::Get() const
{
    if (!m_pHandle)
        return nullptr;
    const auto found = LiveSerials().find(m_pHandle);
    return found != LiveSerials().end() && found->second == m_nSerial ? m_pHandle : nullptr;
}

const std::vector<CWindowHandle*>& LiveHandles()
{
    return Registry();
}

void DestroyWindowHandle(CWindowHandle* h)
{
    if (!IsLiveHandle(h) || h->bDestroying)
        return;
    h->bDestroying = true;
    // Owned windows go first, as they would with their owner gone.  One's
    // WM_DESTROY may take another with it.
    std::vector<CWindowRef> owned;
    for (CWindowHandle* other : Registry())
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
    for (CWindowHandle* other : Registry())
        if (other->pOwner == h)
            other->pOwner = nullptr;
    h->timers.clear();
    h->posted.clear();
    // A modal dialog destroyed from outside must not leave its loop waiting.
    if (h->pModalLoop) {
        h->pModalLoop->exit(-1);
        h->pModalLoop = nullptr;
    }
    Registry().erase(std::remove(Registry().begin(), Registry().end(), h), Registry().end());
    LiveSerials().erase(h);

    QWidget* outer = h->OuterWidget();
    if (h->client)
        h->client->m_pHandle = nullptr;
    if (h->frame)
        h->frame->m_pHandle = nullptr;
    if (outer)
        DisposeWidget(outer);
    if (h->pWnd && h->pWnd->m_hWnd == h)
        h->pWnd->m_hWnd = nullptr;
    if (h->pControlWnd && h->pControlWnd->m_hWnd == h)
        h->pControlWnd->m_hWnd = nullptr;
    delete h;
}
