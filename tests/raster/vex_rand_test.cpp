/*
 * Checks the process-wide random source against worked-out values: its sequence from the start
 * state, its 32-bit step, its draw counter and its replaceable source. The fixture puts the
 * built-in generator and state 1 back around each test, so nothing carries over.
 */
#include "raster/vex_rand.h"

#include <gtest/gtest.h>

#include "support/fresh_rand.h"

namespace {

using VexRandTest = FreshRandTest;

TEST_F(VexRandTest, FirstValuesFromTheStartState)
{
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected)
        EXPECT_EQ(VexRand(), value);
    EXPECT_EQ(vexrand::State(), 0xDF90722Bu);
}

TEST_F(VexRandTest, StateWrapsModulo32BitsAndValueKeeps15Bits)
{
    vexrand::SetState(0xFFFFFFFFu);
    // 0xFFFFFFFF acts as -1 modulo 2^32, so next is 2531011 - 214013 = 2316998 and the value is
    // 35.
    const std::uint32_t next = 0xFFFFFFFFu * 214013u + 2531011u;
    EXPECT_EQ(VexRand(), static_cast<int>((next >> 16) & 0x7FFF));
    EXPECT_EQ(vexrand::State(), next);
}

TEST_F(VexRandTest, EveryCallCountsOneDrawWhateverTheSource)
{
    const std::uint64_t before = vexrand::DrawCount();
    VexRand();
    VexRand();
    vexrand::SetSource([] { return 3; });
    EXPECT_EQ(VexRand(), 3);
    EXPECT_EQ(vexrand::DrawCount(), before + 3);
}

TEST_F(VexRandTest, ReplacedSourceLeavesTheStateAlone)
{
    vexrand::SetSource([] { return 7; });
    VexRand();
    VexRand();
    EXPECT_EQ(vexrand::State(), 1u);
    vexrand::SetSource(nullptr);
    EXPECT_EQ(VexRand(), 41);
}

}  // namespace
