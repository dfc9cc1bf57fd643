#include <gtest/gtest.h>

#include "platform/whole_scale.h"

namespace {

struct FactorCase
{
    const char* setting;
    const char* whole;
};

// Each factor of a setting goes to the nearest whole one, a screen's name
// and the separators staying as they are.
TEST(WholeScaleTest, EachFactorIsRoundedToTheNearestWholeOne)
{
    const FactorCase cases[] = {
        {"1", "1"},
        {"1.25", "1"},
        {"1.4", "1"},
        {"1.5", "2"},
        {"1.75", "2"},
        {"2.5", "3"},
        {"0.5", "1"},
        {"0.1", "1"},
        {"1.5;2", "2;2"},
        {"one=1;two=1.5", "one=1;two=2"},
        {"DP-1=1.25,HDMI-1=2.75", "DP-1=1,HDMI-1=3"},
        {"", ""},
        {"auto", "auto"},
        {"1.5x", "1.5x"},
        {"-2", "-2"},
        {"nan", "nan"},
        {"one=;two=1.5", "one=;two=2"},
    };
    for (const FactorCase& c : cases)
        EXPECT_EQ(WholeScaleFactors(c.setting), c.whole) << '"' << c.setting << '"';
}

} // namespace
