#include "platform/headless.h"

#include <cstdlib>
#include <memory>

#include <QApplication>

#include "platform/app.h"
#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/window_handle.h"

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so each time.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

int RunHeadless(int argc, char** argv, int (*run)(int argc, char** argv))
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    auto context = std::make_unique<CLayerContext>(AfxGetApp());
    const int status = run(argc, argv);
    DestroyRemainingWindows();
    context.reset();
    return status;
}

void StartFreshLayer()
{
    DestroyRemainingWindows();
    Layer().Renew();
}
