#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/headless.h"

// The tests' application: the toolkit on its offscreen platform (unless
// QT_QPA_PLATFORM names another) and the one application object, whose main
// window each test sets as it needs.
namespace {

CWinApp g_testApp;

int RunTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    return RunHeadless(argc, argv, RunTests);
}
