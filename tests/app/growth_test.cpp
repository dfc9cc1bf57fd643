// A game left running keeps its memory where it was: hundreds of layout
// selections and hours of marquee leak nothing (the sanitizer build's leak
// check sees to that at exit) and resident memory does not creep up.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include "main_dlg_fixture.h"
#include "support/sanitizers.h"

namespace {

constexpr long kAllowedGrowth = 1 << 20;

// Forgets the peak of resident memory: from now on it is the most of what
// follows.
void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The most resident memory the process has had, in bytes (VmHWM in
// /proc/self/status).  Resident memory itself goes up and down by more than
// the allowance from one step to the next as the heap hands pages back and
// takes them again (27.2 to 29.5 MiB over 4000 layout selections, with no
// trend); its peak only rises for good when something is kept.
long PeakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long kib = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kib;
            break;
        }
        status.ignore(1 << 10, '\n');
    }
    return kib * 1024;
}

class GrowthTest : public MainDlgTest
{
protected:
    // Runs step warmUp times, then on up to total times, and checks that the
    // peak of resident memory rose by no more than the allowance over the
    // second half of the steps after the warm-up.
    // Under AddressSanitizer freed memory sits in its quarantine, so resident
    // memory says nothing there: a few hundred steps give its checks of every
    // access and its leak check at exit all there is to see.
    template <typename Step>
    void ExpectLevelMemory(const char* what, int warmUp, int total, Step step)
    {
        m_nSteps = kAddressSanitizer ? std::min(total, warmUp + kSanitizedSteps) : total;
        const int half = warmUp + (m_nSteps - warmUp) / 2;
        for (int i = 0; i < warmUp; ++i)
            step(i);
        ResetPeakResident();
        for (int i = warmUp; i < half; ++i)
            step(i);
        const long middle = PeakResidentBytes();
        for (int i = half; i < m_nSteps; ++i)
            step(i);
        const long after = PeakResidentBytes();

        std::cout << "peak resident memory after " << half << " " << what << ": " << middle / 1024
                  << " KiB, after " << m_nSteps << ": " << after / 1024 << " KiB" << std::endl;
        if (kAddressSanitizer)
            GTEST_SKIP() << "freed memory sits in the sanitizer's quarantine; its leak check runs at exit";
        EXPECT_LE(after - middle, kAllowedGrowth);
    }

    static constexpr int kSanitizedSteps = 500;
    // How many steps the last ExpectLevelMemory ran.
    int m_nSteps = 0;
};

TEST_F(GrowthTest, AThousandSelectionsKeepResidentMemoryLevel)
{
    StartUp();
    // Every layout twice first: the first showing of each makes what it
    // keeps for good (its surfaces' sizes, its name's text).
    ExpectLevelMemory("selections", 2 * m_pDlg->m_levels.m_nCount, 1000, [this](int i) {
        m_pDlg->SendMessage(WM_COMMAND, ID_LEVEL_FIRST + i % m_pDlg->m_levels.m_nCount, 0);
        PumpWaitingMessages();
    });
    EXPECT_EQ(m_pauses.size(), static_cast<size_t>(m_nSteps) + 1);
}

// Enough frames that anything kept per frame crosses the allowance twice
// over in the second half, even the smallest block the heap hands out (32
// bytes): 2^17 frames, seven hours of marquee at five frames a second.
// Memory lost for good at any rate is the sanitized build's leak check's to
// find.
constexpr int kMarqueeFrames = 1 << 17;
static_assert(kMarqueeFrames / 2 * 32L >= 2 * kAllowedGrowth);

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
    // One a frame, and the one that showing the marquee asked for.
    EXPECT_EQ(paints.Paints(), m_nSteps + 1);
}

}  // namespace
