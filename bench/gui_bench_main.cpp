#include <cstdlib>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/app.h"

// The window benchmarks' application: a QApplication on the offscreen
// platform unless another one is asked for, and the one application object,
// whose main window each benchmark sets.
namespace {

CWinApp g_benchApp;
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

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    g_previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
