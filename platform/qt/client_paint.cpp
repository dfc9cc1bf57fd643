#include "platform/client_paint.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "platform/host_window.h"
#include "platform/layer_context.h"
#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/show_again.h"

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

void ShowAgainNow(CWindowHandle* h, const QRegion& region)
{
    ShowClientArea(h, region, CShowMode::Again);
}

} // namespace

void ShowClientArea(CWindowHandle* h, const QRegion& region, CShowMode mode)
{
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
    if (mode != CShowMode::Again)
        ShowAgainLater(h, rect, ShowAgainNow);
    const QRect fromBitmap = h->PaintOn(client->size(), painter, rect);
    if (!fromBitmap.isEmpty())
        MakeShownPixelsOpaque(painter, fromBitmap);
}
