#include "platform/cluster_host.h"

#include <algorithm>

#include <QCloseEvent>
#include <QPainter>
#include <QGuiApplication>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include "platform/app.h"
#include "platform/qt_window.h"
#include "platform/x11_window.h"

namespace {

bool g_bClusterForm = false;

// One frameless top-level window holding the game's captionless windows as
// areas where the game puts them; it is exactly their bounding box and
// shaped to them, so nothing between them takes a click or hides the desktop.
class CClusterHost : public QWidget
{
public:
    CClusterHost();

    // The virtual screen position of the host's top-left pixel.
    QPoint Origin() const;
    void Adopt(CFrameWidget* area, const QRect& place);
    void MoveArea(QWidget* area, const QRect& place);
    bool Holds(const QWidget* w) const { return w && w->parentWidget() == this; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QList<CFrameWidget*> Areas() const;
    void FitAroundAreas();
    void Reshape();

    // Until the host is first shown it asks the window system for a size
    // only, so that a compositor puts it where it puts new windows (clear of
    // its panels) instead of at the layout's corner; meanwhile the virtual
    // screen's origin is the corner the layout gave it.
    bool m_bShown = false;
    QPoint m_unshownCorner;
};

QPointer<CClusterHost> g_pHost;

CClusterHost::CClusterHost() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pszAppName)
        setWindowTitle(QString::fromUtf8(app->m_pszAppName));
    // Compositors take the mask for input only (Wayland has no shaped
    // pictures, XWayland's compositors draw the whole window): what lies
    // between the areas is transparent as well.
    setAttribute(Qt::WA_TranslucentBackground);
    winId();
    PrepareX11Window(this);
}

QPoint CClusterHost::Origin() const
{
    // Qt's own record: what the host last asked for, corrected by every
    // configure notification on X11, so it agrees with the pointer's global
    // coordinates even while a move of ours is on its way.  On Wayland no
    // program learns where it stands, and the asked position is all there is.
    return m_bShown ? geometry().topLeft() : m_unshownCorner;
}

QList<CFrameWidget*> CClusterHost::Areas() const
{
    // The frames are plain widgets to Qt's meta-object system (newer Qt
    // refuses to look them up by type), so the children are sorted here.
    QList<CFrameWidget*> areas;
    for (QObject* child : children())
        if (auto* area = dynamic_cast<CFrameWidget*>(child))
            areas.append(area);
    return areas;
}

void CClusterHost::Adopt(CFrameWidget* area, const QRect& place)
{
    area->setParent(this, Qt::Widget);
    // A child neither shown nor hidden would appear with the host; the
    // window shows when the game shows it.
    area->hide();
    area->installEventFilter(this);
    // A window's fixed size is a hint to window managers; an area is sized by
    // the game alone, and Qt would keep it at the size it was created with.
    area->setMinimumSize(0, 0);
    area->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    MoveArea(area, place);
}

void CClusterHost::MoveArea(QWidget* area, const QRect& place)
{
    area->setGeometry(place.translated(-Origin()));
    FitAroundAreas();
}

void CClusterHost::FitAroundAreas()
{
    QRect box;
    const QList<CFrameWidget*> areas = Areas();
    for (CFrameWidget* area : areas)
        box |= area->geometry();
    if (box.isEmpty())
        return;
    // The areas keep their places in the virtual screen: what moves the
    // host's corner moves them back by as much inside it.
    // (The window's own rectangle, without any frame a window manager puts
    // around it: the origin is that rectangle's corner.)
    const QPoint corner = Origin() + box.topLeft();
    if (box.topLeft() != QPoint(0, 0))
        for (CFrameWidget* area : areas)
            area->move(area->pos() - box.topLeft());
    // A fixed size also tells a tiling compositor to let the host float.
    setFixedSize(box.size());
    if (!m_bShown)
        m_unshownCorner = corner;
    else if (geometry() != QRect(corner, box.size()))
        setGeometry(QRect(corner, box.size()));
    Reshape();
}

void CClusterHost::Reshape()
{
    QRegion shape;
    for (CFrameWidget* area : Areas())
        if (!area->isHidden())
            shape += area->geometry();
    if (shape.isEmpty()) {
        hide();
        return;
    }
    setMask(shape);
    if (isHidden()) {
        m_bShown = true;
        show();
    }
}

bool CClusterHost::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
        Reshape();
    return QWidget::eventFilter(watched, e);
}

void CClusterHost::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    if (e->type() != QEvent::ChildRemoved)
        return;
    if (Areas().isEmpty()) {
        hide();
        deleteLater();
    } else {
        Reshape();
    }
}

void CClusterHost::closeEvent(QCloseEvent* e)
{
    // Closing the one window is closing the game: the main window decides.
    e->ignore();
    CWnd* main = AfxGetMainWnd();
    CWindowHandle* h = main ? main->m_hWnd : nullptr;
    if (!IsLiveHandle(h) || !Holds(h->frame)) {
        const QList<CFrameWidget*> areas = Areas();
        h = areas.isEmpty() ? nullptr : areas.first()->m_pHandle;
    }
    if (IsLiveHandle(h))
        DeliverMessage(h, WM_CLOSE, 0, 0);
}

CClusterHost* HostOf(CWindowHandle* h)
{
    if (!g_pHost || !IsLiveHandle(h) || !g_pHost->Holds(h->frame))
        return nullptr;
    return g_pHost;
}

} // namespace

bool ClusterFormActive()
{
    return g_bClusterForm;
}

void SetClusterFormActive(bool bActive)
{
    g_bClusterForm = bActive;
}

bool AdoptIntoCluster(CWindowHandle* h)
{
    // Windows with a caption (the About box) stay windows of their own.
    if (!g_bClusterForm || !h->frame || h->pParent || (h->style & WS_CAPTION) == WS_CAPTION)
        return false;
    if (!g_pHost)
        g_pHost = new CClusterHost;
    g_pHost->Adopt(h->frame, h->frame->geometry());
    return true;
}

bool ClusterAreaOrigin(CWindowHandle* h, QPoint* pOrigin)
{
    CClusterHost* host = HostOf(h);
    if (!host)
        return false;
    *pOrigin = host->Origin() + h->frame->pos();
    return true;
}

bool MoveClusterArea(CWindowHandle* h, int x, int y, int nWidth, int nHeight)
{
    CClusterHost* host = HostOf(h);
    if (!host)
        return false;
    host->MoveArea(h->frame, QRect(x, y, std::max(nWidth, 1), std::max(nHeight, 1)));
    return true;
}

void StartClusterMoveOnCapture(CWindowHandle* h, const QPoint& globalPress)
{
    // Only a top-level area that captured the mouse for itself is starting a
    // drag; a button inside a window captures for the button.
    CClusterHost* host = HostOf(h);
    CWnd* capture = CWnd::GetCapture();
    if (!host || !capture || capture->m_hWnd != h)
        return;
    // On X11 the move starts from the server's pointer; elsewhere the
    // compositor knows where the pointer is.
    QWindow* native = host->windowHandle();
    if (!StartX11WindowMove(host) && (!native || !native->startSystemMove()))
        return;
    // The compositor moves the host now and keeps the pointer to the
    // release.  The game's own drag ends here, as if released where it was
    // pressed: nothing it would do with later moves shifts the areas inside
    // the host, and its state is right for the next press.
    SendMouseMessage(h, WM_LBUTTONUP, QPointF(globalPress), Qt::NoButton, Qt::NoModifier);
}

QWidget* ClusterHostWidget()
{
    return g_pHost;
}

void MakeShownPixelsOpaque(QPainter& painter, const QRect& area)
{
    // The host has an alpha channel, where a bitmap's pad byte would read
    // as transparency: filling black behind sets alpha to full and keeps
    // every colour as it is.
    const QWidget* widget = dynamic_cast<const QWidget*>(painter.device());
    if (!widget || !widget->window()->testAttribute(Qt::WA_TranslucentBackground))
        return;
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(area, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}
