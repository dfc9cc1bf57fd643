#include "platform/client_paint.h"

#include <algorithm>
#include <vector>

#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/host_window.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/window_system.h"

namespace {

// Qt's repaint is synchronous but takes no argument: the mode ShowClientArea
// was given waits here for the paint event it causes, and for that alone.
struct CShowing
{
    const QWidget* client = nullptr;
    QRect rect;
    CShowMode mode = CShowMode::Paint;
};

CShowing& Showing()
{
    return Layer().Part<CShowing>(CLayerPart::Showing);
}

// HACK(mutter, X11): under load mutter's compositor now and then keeps an
// old picture of part of a window on the screen after a quick run of
// paints, for good, while the window itself holds the new one (the
// shuffle's hundred pictures in 20 ms left the board mid-shuffle on the
// screen in 6 of 164 runs of e2e_one_window_play_x11_mutter side by side;
// the window's own pixels showed the shuffled board).  What was shown is
// shown once more from the screen image, 100 ms after the last paint: a
// fresh change that the compositor takes up.
constexpr int kAgainAfterMs = 100;

struct CShownAgain
{
    struct CShown
    {
        CWindowRef window;
        QRegion region;
    };

    QTimer timer;
    std::vector<CShown> shown;

    CShownAgain()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] { ShowAgain(); });
    }

    void ShowAgain()
    {
        std::vector<CShown> again;
        again.swap(shown);
        for (const CShown& s : again) {
            CWindowHandle* h = s.window.Get();
            if (h && h->client && h->client->isVisible())
                ShowClientArea(h, s.region, CShowMode::Again);
        }
    }
};

// The client area has just shown its screen image in rect.
void ShowAgainLater(CWindowHandle* h, const QRect& rect)
{
    if (TheWindowSystem() != CWindowSystem::X11)
        return;
    CShownAgain& state = Layer().Part<CShownAgain>(CLayerPart::ShownAgain);
    auto found = std::find_if(state.shown.begin(), state.shown.end(),
                              [h](const CShownAgain::CShown& s) { return s.window.Get() == h; });
    if (found == state.shown.end())
        state.shown.push_back({CWindowRef(h), QRegion(rect)});
    else
        found->region += rect;
    state.timer.start(kAgainAfterMs);
}

} // namespace

void ShowClientArea(CWindowHandle* h, const QRegion& region, CShowMode mode)
{
    // What is shown now shows in the one window as the game last placed its
    // windows, even if a handler runs on after it.
    UpdateHostWindow();
    // A paint may show a screen image from inside another's handler.
    CShowing& showing = Showing();
    const CShowing outer = showing;
    showing = {h->client.data(), region.boundingRect(), mode};
    h->client->repaint(region);
    Showing() = outer;
}

void PaintClientArea(CWindowHandle* h, QWidget* client, const QRect& rect)
{
    const CShowing& showing = Showing();
    const CShowMode mode =
        showing.client == client && showing.rect.contains(rect) ? showing.mode : CShowMode::Paint;
    if (mode == CShowMode::Paint) {
        const CWindowRef window(h);
        DeliverPaint(h, rect);
        if (!window.Get())
            return;
    }
    // The screen image is drawn 1:1 in logical pixels; on a HiDPI screen Qt
    // scales it by the whole device pixel ratio, nearest pixel.
    QPainter painter(client);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Nothing painted while a showing once more is under way (the controls
    // inside the window too) is shown again.
    if (showing.mode != CShowMode::Again)
        ShowAgainLater(h, rect);
    const QRect fromBitmap = h->PaintOn(client->size(), painter, rect);
    if (!fromBitmap.isEmpty())
        MakeShownPixelsOpaque(painter, fromBitmap);
}
