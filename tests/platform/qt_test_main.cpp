#include <gtest/gtest.h>

#include <QApplication>

#include "platform/app.h"

// The tests' application: a real QApplication (on the offscreen platform
// when run by CTest) and the one application object, whose main window each
// test sets as it needs.
namespace {
CWinApp g_testApp;
}

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so each time.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

int main(int argc, char** argv)
{
    g_previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
