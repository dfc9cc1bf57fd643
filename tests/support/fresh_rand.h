#pragma once

#include <gtest/gtest.h>

#include "raster/vex_rand.h"

// The random source is process-wide: a test on this fixture starts from the
// generator's first value and leaves the real generator in place.
class FreshRandTest : public ::testing::Test
{
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

private:
    static void Restore()
    {
        vexrand::SetSource(nullptr);
        vexrand::SetState(1);
    }
};
