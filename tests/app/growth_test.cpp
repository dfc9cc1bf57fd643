// A game left running keeps its memory where it was: hundreds of layout
// selections and hours of marquee leak nothing (the sanitizer build's leak
// check sees to that at exit) and resident memory does not creep up.
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "main_dlg_fixture.h"
#include "support/sanitizers.h"

namespace {

constexpr long kAllowedGrowth = 1 << 20;

// The process's resident memory in bytes, from /proc/self/statm.
long ResidentBytes()
{
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

class GrowthTest : public MainDlgTest
{
protected:
    // Runs step warmUp times, notes resident memory, runs it up to total
    // times and checks that resident memory stayed within the allowance.
    // Under AddressSanitizer freed memory sits in its quarantine, so resident
    // memory says nothing there: a few hundred steps give its checks of every
    // access and its leak check at exit all there is to see.
    template <typename Step>
    void ExpectLevelMemory(const char* what, int warmUp, int total, Step step)
    {
        m_nSteps = kAddressSanitizer ? std::min(total, warmUp + kSanitizedSteps) : total;
        for (int i = 0; i < warmUp; ++i)
            step(i);
        const long warm = ResidentBytes();
        for (int i = warmUp; i < m_nSteps; ++i)
            step(i);
        const long after = ResidentBytes();

        std::cout << "resident memory after " << warmUp << " " << what << ": " << warm / 1024
                  << " KiB, after " << m_nSteps << ": " << after / 1024 << " KiB" << std::endl;
        if (kAddressSanitizer)
            GTEST_SKIP() << "freed memory sits in the sanitizer's quarantine; its leak check runs at exit";
        EXPECT_LE(after - warm, kAllowedGrowth);
    }

    static constexpr int kSanitizedSteps = 500;
    // How many steps the last ExpectLevelMemory ran.
    int m_nSteps = 0;
};

TEST_F(GrowthTest, AThousandSelectionsKeepResidentMemoryLevel)
{
    StartUp();
    ExpectLevelMemory("selections", 10, 1000, [this](int i) {
        m_pDlg->SendMessage(WM_COMMAND, ID_LEVEL_FIRST + i % m_pDlg->m_levels.m_nCount, 0);
        PumpWaitingMessages();
    });
    EXPECT_EQ(m_pauses.size(), static_cast<size_t>(m_nSteps) + 1);
}

// Enough frames that anything kept per frame crosses the allowance four
// times over, even the smallest block the heap hands out (32 bytes): 2^17
// frames, seven hours of marquee at five frames a second.  Memory lost for
// good at any rate is the sanitized build's leak check's to find.
constexpr int kMarqueeFrames = 1 << 17;
static_assert(kMarqueeFrames * 32L >= 4 * kAllowedGrowth);

TEST_F(GrowthTest, HoursOfMarqueeKeepResidentMemoryLevel)
{
    StartUp();
    CPanelDlg& panel = m_pDlg->m_panel;
    panel.Update(true, 0);
    ASSERT_TRUE(panel.m_display.IsWindowVisible());
    CPaintCount paints;
    ExpectLevelMemory("marquee frames", 100, kMarqueeFrames, [&panel](int) {
        panel.SendMessage(WM_TIMER, CPanelDlg::TIMER_MARQUEE, 0);
    });
    EXPECT_GE(paints.Paints(), m_nSteps);
}

}  // namespace
