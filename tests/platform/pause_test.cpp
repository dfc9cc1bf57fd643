#include <vector>

#include <gtest/gtest.h>

#include "platform/pause.h"

TEST(PauseTest, SleepGoesToTheHookWhileOneIsSet)
{
    std::vector<DWORD> asked;
    SetSleepHook([&](DWORD ms) { asked.push_back(ms); });
    Sleep(2000);
    Sleep(0);
    SetSleepHook(nullptr);
    Sleep(1); // the real pause again, and no longer recorded
    EXPECT_EQ(asked, (std::vector<DWORD>{2000, 0}));
}
