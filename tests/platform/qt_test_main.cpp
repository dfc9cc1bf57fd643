#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/headless.h"

// The tests' application: the toolkit on its offscreen platform (unless
// QT_QPA_PLATFORM names another), the one application object, whose main
// window each test sets as it needs, and for each test a fresh start of the
// framework on the tests' clock: no timer ticks unless a test moves the
// time on, and nothing a test left (windows, hooks, capture) reaches the next.
namespace {

CWinApp g_testApp;

class CFreshFramework : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        StartFreshLayer();
        UseTestClock();
    }
};

int RunTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CFreshFramework);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv)
{
    return RunHeadless(argc, argv, RunTests);
}
