// Hundreds of layout selections leave memory where it was: nothing leaks
// (the sanitizer build's leak check sees to that at exit) and resident
// memory does not creep up.
#include <iostream>

#include "main_dlg_fixture.h"
#include "resident_memory.h"
#include "support/sanitizers.h"

namespace {

constexpr int kWarmUp = 10;
constexpr int kSelections = 1000;
constexpr long kAllowedGrowth = 1 << 20;

TEST_F(MainDlgTest, AThousandSelectionsKeepResidentMemoryLevel)
{
    StartUp();
    auto select = [this](int i) {
        m_pDlg->SendMessage(WM_COMMAND, ID_LEVEL_FIRST + i % m_pDlg->m_levels.m_nCount, 0);
        PumpWaitingMessages();
    };
    for (int i = 0; i < kWarmUp; ++i)
        select(i);
    const long warm = ResidentBytes();
    for (int i = kWarmUp; i < kSelections; ++i)
        select(i);
    const long after = ResidentBytes();

    std::cout << "resident memory after " << kWarmUp << " selections: " << warm / 1024
              << " KiB, after " << kSelections << ": " << after / 1024 << " KiB" << std::endl;
    EXPECT_EQ(m_pauses.size(), static_cast<size_t>(kSelections + 1));
    if (kAddressSanitizer)
        GTEST_SKIP() << "freed memory sits in the sanitizer's quarantine; its leak check runs at exit";
    EXPECT_LE(after - warm, kAllowedGrowth);
}

}  // namespace
