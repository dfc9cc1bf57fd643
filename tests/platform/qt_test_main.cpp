#include <gtest/gtest.h>

#include <QApplication>

#include "platform/app.h"

// The tests' application: a real QApplication (on the offscreen platform
// when run by CTest) and the one application object, whose main window each
// test sets as it needs.
namespace {
CWinApp g_testApp;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
