#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/headless.h"

// The tests' application: the toolkit on its offscreen platform (unless
// QT_QPA_PLATFORM names another), the one application object, whose main
// window each test sets as it needs, and the tests' clock: no timer ticks
// unless a test moves the time on.
namespace {

CWinApp g_testApp;

int RunTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    UseTestClock();
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    return RunHeadless(argc, argv, RunTests);
}
