#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/delivery.h"
#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/window_disposal.h"

// Windows are destroyed by message handlers, by destructors and at exit.
// Only a handler may run inside one of our widgets' events (the event that
// led to it), so outside of any handler deleting a widget is safe; inside
// one, it waits.

namespace {

struct CDisposal
{
    std::vector<QPointer<QWidget>> waiting;
};

std::vector<QPointer<QWidget>>& Waiting()
{
    return Layer().Part<CDisposal>(CLayerPart::Disposal).waiting;
}

} // namespace

void DisposeWidget(QWidget* w)
{
    w->hide();
    if (!IsHandlingMessage()) {
        delete w;
        return;
    }
    // A running event loop deletes it once the event returns; where none
    // runs, DeleteDisposedWidgets does.
    w->deleteLater();
    Waiting().emplace_back(w);
}

void DeleteDisposedWidgets()
{
    if (IsHandlingMessage())
        return;
    std::vector<QPointer<QWidget>> waiting;
    waiting.swap(Waiting());
    for (QPointer<QWidget>& w : waiting)
        delete w.data();
}
