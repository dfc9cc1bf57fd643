/*
 * Runs a program body under a QApplication that needs no display, and clears the layer between
 * uses.
 */
#include "platform/headless.h"

#include <cstdlib>
#include <memory>

#include <QApplication>

#include "platform/app.h"
#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/toolkit_messages.h"
#include "platform/window_handle.h"

namespace {

// The offscreen platform cannot raise windows and says so each time.
bool QuietOffscreenNotes(const QString& message)
{
    return message.contains(QLatin1String("does not support raise()"));
}

} // namespace

int RunHeadless(int argc, char** argv, int (*run)(int argc, char** argv))
{
    // Must precede the QApplication, which reads it; the final 0 keeps a platform the caller has
    // already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    FilterToolkitMessages(QuietOffscreenNotes);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    auto context = std::make_unique<CLayerContext>();
    const int status = run(argc, argv);
    // Windows go first, while the context and the application still exist.
    DestroyRemainingWindows();
    context.reset();
    return status;
}

void StartFreshLayer()
{
    DestroyRemainingWindows();
    Layer().Renew();
}
