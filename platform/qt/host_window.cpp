#include "platform/host_window.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/app.h"
#include "platform/delivery.h"
#include "platform/host_place.h"
#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/window_registry.h"
#include "platform/window_system.h"
#include "platform/x11_window.h"

namespace {

bool CompositorPlacesWindows()
{
    return TheWindowSystem() == CWindowSystem::Wayland;
}

QScreen* ScreenAt(const QPointF& logical, const QScreen* fallback)
{
    QScreen* screen = QGuiApplication::screenAt(logical.toPoint());
    return screen ? screen : const_cast<QScreen*>(fallback);
}

class CHostWindow : public QWidget
{
public:
    CHostWindow();

    void Adopt(CWindowHandle* h, const QRect& place);
    bool Holds(const QWidget* w) const { return w && w->parentWidget() == this; }
    bool PlaceOf(const QWidget* area, QRect* pPlace) const;
    void Place(QWidget* area, const QRect& place);
    void UpdateLater();
    // bMayShow: the handlers have run since the windows were made (the loop
    // runs), and the window may come on the screen now, whole.
    void Update(bool bMayShow);
    // Once the game's windows stand where it put them.
    void MoveInIfGrown();
    bool DragPoint(const QWidget* receiver, const QMouseEvent* e, QPoint* pGame);
    QPoint ToolkitPoint(const QPoint& game) const;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void childEvent(QChildEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct CArea
    {
        QPointer<QWidget> widget;
        CWindowRef window;
        QRect place; // in the game's screen coordinates
    };

    CArea* Find(const QWidget* area);
    const CArea* Find(const QWidget* area) const;
    void Ask(const QPoint& corner, bool bResized);
    CHostPlace::CReport Observe(const QPoint& corner);
    void ScreenChanged(QScreen* now);
    QPointF InWindowsScreen(const QPointF& global) const;

    std::vector<CArea> m_areas;
    // The game's screen point of the host's top-left pixel: its areas' box
    // as last applied, or where the window system said it stands since.
    QPoint m_origin;
    QRegion m_shape;
    bool m_bUpdatePosted = false;
    CHostPlace m_place; // on X11: asked of the server, and reported
    bool m_bReportsFiltered = false; // the server's reports reach us first
    bool m_bAskedAgain = false;      // a window manager's first other place was asked against
    // During a drag: the pointer's place at the last move handled, as the
    // toolkit gave it and in the game's coordinates, and what the latter is
    // shifted by since the window changed its scale.
    QPointF m_dragGlobal;
    QPoint m_dragPoint;
    QPoint m_dragShift;
    QPointer<QScreen> m_screen; // the monitor whose scale the window has
    QSize m_settledSize;        // the areas' box once they last stood where the game put them
};

// The host of the game's windows now; one made once the last area went
// is deleted later and no longer named here.
struct CHostSlot
{
    QPointer<CHostWindow> pHost;

    ~CHostSlot() { delete pHost.data(); }
};

CHostWindow* TheHost()
{
    return Layer().Part<CHostSlot>(CLayerPart::Host).pHost;
}

void SetHost(CHostWindow* host)
{
    Layer().Part<CHostSlot>(CLayerPart::Host).pHost = host;
}

// A posted event brings the native window up to date once the handler at
// hand returns: a drag moves all eight windows, and the host moves once.
const QEvent::Type kUpdateEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

CHostWindow::CHostWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    if (const CWinApp* app = AfxGetApp(); app && app->m_pszAppName)
        setWindowTitle(QString::fromUtf8(app->m_pszAppName));
    // Compositors take the mask for input only (Wayland has no shaped
    // pictures): what lies between the areas is transparent as well.
    setAttribute(Qt::WA_TranslucentBackground);
    winId();
    windowHandle()->installEventFilter(this);
    m_screen = windowHandle()->screen();
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* now) { ScreenChanged(now); });
    PrepareX11Window(this);
    // The toolkit hears only of the places the game did not ask for: of its
    // own it knows already, having asked them.
    m_bReportsFiltered = FilterX11PlaceReports(this, [this](const QRect& server) {
        const qreal scale = devicePixelRatioF();
        if (server.size() != (QSizeF(size()) * scale).toSize())
            return false;
        // Of ours, the toolkit believes the last asked already; if it heard
        // something else since, it hears this too.
        const bool bBelieved = geometry().topLeft() == m_origin;
        return Observe(FromServer(server.topLeft(), screen()).toPoint()) == CHostPlace::CReport::Ours && bBelieved;
    });
}

bool CHostWindow::eventFilter(QObject* watched, QEvent* e)
{
    // The game gives its board the focus before the window is on the
    // screen; once it is, it asks the window system for the focus too, so
    // that Enter reaches the board from the start.
    QWindow* native = windowHandle();
    if (e->type() == QEvent::Expose && watched == native && native->isExposed() &&
        QApplication::activeWindow() == this && !native->isActive())
        native->requestActivate();
    return QWidget::eventFilter(watched, e);
}

CHostWindow::CArea* CHostWindow::Find(const QWidget* area)
{
    auto found = std::find_if(m_areas.begin(), m_areas.end(), [area](const CArea& a) { return a.widget == area; });
    return found == m_areas.end() ? nullptr : &*found;
}

const CHostWindow::CArea* CHostWindow::Find(const QWidget* area) const
{
    return const_cast<CHostWindow*>(this)->Find(area);
}

void CHostWindow::Adopt(CWindowHandle* h, const QRect& place)
{
    QWidget* area = h->frame;
    // A child neither shown nor hidden would appear with the host; the
    // window shows when the game shows it.
    area->hide();
    // The window with a taskbar button of its own names the one window.
    if ((h->exStyle & WS_EX_APPWINDOW) && h->text.GetLength() > 0)
        setWindowTitle(QString::fromUtf8(static_cast<const char*>(h->text)));
    m_areas.push_back({area, CWindowRef(h), place});
    area->resize(place.size());
    UpdateLater();
}

bool CHostWindow::PlaceOf(const QWidget* area, QRect* pPlace) const
{
    const CArea* a = Find(area);
    if (a)
        *pPlace = a->place;
    return a != nullptr;
}

void CHostWindow::Place(QWidget* area, const QRect& place)
{
    CArea* a = Find(area);
    if (!a)
        return;
    a->place = place;
    // The client area's size is read back at once (the game sizes its
    // pictures by it); where it stands inside the host waits for the rest.
    if (area->size() != place.size())
        area->resize(place.size());
    UpdateLater();
}

void CHostWindow::UpdateLater()
{
    if (m_bUpdatePosted)
        return;
    m_bUpdatePosted = true;
    QCoreApplication::postEvent(this, new QEvent(kUpdateEvent));
}

bool CHostWindow::event(QEvent* e)
{
    if (e->type() == kUpdateEvent) {
        MoveInIfGrown();
        Update(true);
        return true;
    }
    return QWidget::event(e);
}

void CHostWindow::Update(bool bMayShow)
{
    m_bUpdatePosted = false;
    m_areas.erase(std::remove_if(m_areas.begin(), m_areas.end(), [this](const CArea& a) { return !Holds(a.widget); }),
                  m_areas.end());
    QRect box;
    for (const CArea& a : m_areas)
        box |= a.place;
    if (box.isEmpty())
        return;
    QRegion shape;
    for (const CArea& a : m_areas) {
        const QPoint inside = a.place.topLeft() - box.topLeft();
        if (a.widget->pos() != inside)
            a.widget->move(inside);
        if (!a.widget->isHidden())
            shape += QRect(inside, a.place.size());
    }
    m_origin = box.topLeft();
    if (shape.isEmpty()) {
        hide();
        return;
    }
    // A fixed size also tells a tiling window manager to let it float.
    const bool bResized = size() != box.size();
    if (bResized || minimumSize() != box.size() || maximumSize() != box.size())
        setFixedSize(box.size());
    if (shape != m_shape) {
        m_shape = shape;
        setMask(shape);
    }
    if (!CompositorPlacesWindows())
        Ask(box.topLeft(), bResized);
    // What a handler paints or waits for before the loop first runs (a
    // dialog's initialisation) is not shown yet: the window comes on the
    // screen once, whole, where the game has laid it out.
    if (isHidden() && bMayShow)
        show();
}

void CHostWindow::MoveInIfGrown()
{
    // A bigger layout chosen near the monitor's edge would grow the window
    // past it, the panel out of sight where the window manager leaves it
    // there (openbox, xfwm4): it moves in by the least that keeps it whole,
    // its top-left corner first where it cannot be whole.  Only once the
    // windows stand where the game put them: while a handler moves them one
    // by one (a drag, a layout) their box is no box the game shows.  Where
    // the compositor places windows, it keeps them on the screen itself.
    QRect box;
    for (const CArea& a : m_areas)
        if (Holds(a.widget))
            box |= a.place;
    const QSize settled = m_settledSize;
    m_settledSize = box.size();
    const QScreen* monitor = screen();
    if (CompositorPlacesWindows() || !isVisible() || !monitor || !settled.isValid() ||
        (box.width() <= settled.width() && box.height() <= settled.height()))
        return;
    const QRect room = monitor->availableGeometry();
    const auto in = [](int low, int high, int roomLow, int roomHigh) {
        return std::max(std::min(0, roomHigh - high), roomLow - low);
    };
    const QPoint shift(in(box.left(), box.right(), room.left(), room.right()),
                       in(box.top(), box.bottom(), room.top(), room.bottom()));
    for (CArea& a : m_areas)
        a.place.translate(shift);
}

void CHostWindow::Ask(const QPoint& corner, bool bResized)
{
    // A new size goes out with the place the toolkit believes the window
    // has, which may be an earlier one: the place is asked again after it.
    if (!m_place.Ask(corner) && !bResized)
        return;
    if (geometry().topLeft() != corner)
        setGeometry(QRect(corner, size()));
    else if (isVisible() && !bResized)
        // A late report of an earlier move made the toolkit believe the
        // window stands where it is asked to go now: it would ask nothing.
        ResendX11Position(this, corner);
}

CHostPlace::CReport CHostWindow::Observe(const QPoint& corner)
{
    if (CompositorPlacesWindows())
        return CHostPlace::CReport::Unsure;
    const CHostPlace::CReport report = m_place.Reported(corner);
    // HACK(i3): i3 frames a new window 2 pixels right and 18 down of the
    // place it asked for, after reporting the asked place, and puts it
    // exactly where a later request says (e2e_one_window_play_x11_i3): the
    // first place that is not ours is asked against once.
    if (!m_bAskedAgain && isVisible() && report != CHostPlace::CReport::Ours) {
        m_bAskedAgain = true;
        ResendX11Position(this, m_origin);
        return CHostPlace::CReport::Unsure;
    }
    if (report != CHostPlace::CReport::Decision)
        return report;
    // The window manager put the window there: the game's windows stand
    // there now.
    const QPoint shift = corner - m_origin;
    m_origin = corner;
    for (CArea& a : m_areas)
        a.place.translate(shift);
    return report;
}

void CHostWindow::ScreenChanged(QScreen* now)
{
    // On a monitor of another scale the toolkit gives the window that scale;
    // the shape goes to the server anew in its pixels.
    QScreen* before = m_screen;
    m_screen = now;
    m_shape = QRegion();
    clearMask();
    if (CWnd::GetCapture()) {
        // The toolkit also re-places the window by the new monitor's origin.
        // A drag that took it there leaves it where it stood instead (the
        // game's coordinates are the new monitor's now), and goes on by the
        // pointer's way from there rather than jumping to put the pressed
        // point under the pointer: that could take the window's centre back
        // over the edge, and back to the other scale.
        QPoint shift;
        if (before && now && !CompositorPlacesWindows()) {
            shift = FromServer(ToServer(m_origin, before), now).toPoint() - m_origin;
            m_origin += shift;
            for (CArea& a : m_areas)
                a.place.translate(shift);
        }
        // The pointer's place of the last move handled, not of now: in a
        // quick drag the pointer is already further on, and the moves that
        // took it there are still to come.
        m_dragShift = m_dragPoint + shift - InWindowsScreen(m_dragGlobal).toPoint();
    }
    UpdateLater();
}

QPointF CHostWindow::InWindowsScreen(const QPointF& global) const
{
    // The toolkit maps the pointer by the screen it is on, and the window by
    // the screen it is on: the game's coordinates are the window's screen's
    // also where the pointer is on another.
    const QScreen* own = screen();
    return FromServer(ToServer(global, ScreenAt(global, own)), own);
}

void CHostWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (e->spontaneous() && !m_bReportsFiltered)
        Observe(geometry().topLeft());
}

bool CHostWindow::DragPoint(const QWidget* receiver, const QMouseEvent* e, QPoint* pGame)
{
    const QPoint inHost = receiver->mapTo(this, e->position()).toPoint();
    const QPoint global = e->globalPosition().toPoint();
    // The server says where the pointer and the window were at the press:
    // the window's place, exactly.
    if (e->type() == QEvent::MouseButtonPress)
        Observe(global - inHost);
    // During a drag the host may be on its way to a place the pointer's
    // last moves asked for: the pointer's own place on the screen is what
    // the drag follows.  Otherwise the pixel under the pointer is what
    // counts, wherever the host stands.
    m_dragGlobal = e->globalPosition();
    if (!CWnd::GetCapture() || CompositorPlacesWindows()) {
        m_dragShift = QPoint();
        m_dragPoint = m_origin + inHost;
        return false;
    }
    m_dragPoint = InWindowsScreen(m_dragGlobal).toPoint() + m_dragShift;
    *pGame = m_dragPoint;
    return true;
}

QPoint CHostWindow::ToolkitPoint(const QPoint& game) const
{
    if (CompositorPlacesWindows())
        return mapToGlobal(game - m_origin);
    // Menus open at the toolkit's global point, mapped by the screen under it.
    const QPointF server = ToServer(game, screen());
    for (QScreen* s : QGuiApplication::screens())
        if (QRectF(s->geometry().topLeft(), QSizeF(s->geometry().size()) * s->devicePixelRatio()).contains(server))
            return FromServer(server, s).toPoint();
    return game;
}

void CHostWindow::childEvent(QChildEvent* e)
{
    QWidget::childEvent(e);
    if (e->type() != QEvent::ChildRemoved)
        return;
    const bool any = std::any_of(m_areas.begin(), m_areas.end(),
                                 [this, e](const CArea& a) { return a.widget != e->child() && Holds(a.widget); });
    if (any) {
        UpdateLater();
        return;
    }
    // The last area went: windows made from now on get a host of their own.
    hide();
    if (TheHost() == this)
        SetHost(nullptr);
    deleteLater();
}

void CHostWindow::closeEvent(QCloseEvent* e)
{
    // Closing the one window is closing the game: the main window decides.
    // A menu or a box open meanwhile (the About box) goes first, the newest
    // box first, each as its own close box would close it, so that their
    // loops return and the game can end at once.
    e->ignore();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    std::vector<CWindowRef> boxes;
    for (CWindowHandle* box : LiveHandles())
        if (!box->pParent && box->frame && !Holds(box->frame) && box->frame->isVisible())
            boxes.emplace_back(box);
    for (auto box = boxes.rbegin(); box != boxes.rend(); ++box)
        if (CWindowHandle* h = box->Get())
            DeliverMessage(h, WM_CLOSE, 0, 0);
    CWnd* main = MainWindow();
    CWindowHandle* h = main ? main->m_hWnd : nullptr;
    if (!IsLiveHandle(h) || !Holds(h->frame)) {
        h = nullptr;
        for (const CArea& a : m_areas)
            if (Holds(a.widget) && !h)
                h = a.window.Get();
    }
    if (IsLiveHandle(h))
        DeliverMessage(h, WM_CLOSE, 0, 0);
}

CHostWindow* HostOf(const QWidget* w)
{
    CHostWindow* host = TheHost();
    return host && w && host->Holds(w) ? host : nullptr;
}

CHostWindow* HostOf(const CWindowHandle* h)
{
    return IsLiveHandle(h) ? HostOf(h->frame.data()) : nullptr;
}

} // namespace

QWidget* HostFor(DWORD style)
{
    // Windows with a caption (the About box) stay windows of their own.
    if ((style & WS_CAPTION) == WS_CAPTION)
        return nullptr;
    if (!TheHost())
        SetHost(new CHostWindow);
    return TheHost();
}

void AddHostedArea(CWindowHandle* h)
{
    // h is not among the live windows yet.
    if (CHostWindow* host = HostOf(h->frame.data()))
        host->Adopt(h, h->frame->geometry());
}

bool HostedPlace(const CWindowHandle* h, QRect* pPlace)
{
    CHostWindow* host = HostOf(h);
    return host && host->PlaceOf(h->frame, pPlace);
}

bool PlaceHostedWindow(CWindowHandle* h, const QRect& place)
{
    CHostWindow* host = HostOf(h);
    if (!host)
        return false;
    host->Place(h->frame, QRect(place.topLeft(), place.size().expandedTo(QSize(1, 1))));
    return true;
}

void HostedVisibilityChanged(CWindowHandle* h)
{
    if (CHostWindow* host = HostOf(h))
        host->UpdateLater();
}

void UpdateHostWindow()
{
    if (CHostWindow* host = TheHost())
        host->Update(false);
}

void SettleHostWindow()
{
    if (CHostWindow* host = TheHost()) {
        host->MoveInIfGrown();
        host->Update(false);
    }
}

bool DragPointOfEvent(const QWidget* receiver, const QMouseEvent* e, QPoint* pGame)
{
    for (const QWidget* w = receiver; w; w = w->parentWidget())
        if (CHostWindow* host = HostOf(w))
            return host->DragPoint(receiver, e, pGame);
    return false;
}

QPoint ToolkitPointOfGame(const QWidget* widget, const QPoint& game)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (CHostWindow* host = HostOf(w)) {
            // The point is the toolkit's once the host stands where the game
            // last placed its windows (a menu opens there at once).
            host->Update(false);
            return host->ToolkitPoint(game);
        }
    }
    return game;
}

void StartCompositorMoveOnCapture(CWindowHandle* h)
{
    // Only a top-level area that captured the mouse for itself is starting a
    // drag; a button inside a window captures for the button.
    CHostWindow* host = HostOf(h);
    CWnd* capture = CWnd::GetCapture();
    if (!host || !capture || capture->m_hWnd != h || !CompositorPlacesWindows())
        return;
    QWindow* native = host->windowHandle();
    if (!native || !native->startSystemMove())
        return;
    // The compositor moves the host now and keeps the pointer to the
    // release.  The game's own drag ends here, as if released where it was
    // pressed: nothing it would do with later moves shifts the areas inside
    // the host, and its state is right for the next press.
    DeliverMessage(h, WM_LBUTTONUP, 0, 0);
}

QWidget* HostWidget()
{
    return TheHost();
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
