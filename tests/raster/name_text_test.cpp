/*
 * Pins down what CNameText holds after construction and after Set, checking the text and the
 * stored length together each time.
 */
#include "raster/name_text.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(NameTextTest, NewTextIsEmpty)
{
    CNameText name;
    EXPECT_STREQ(name.c_str(), "");
    EXPECT_EQ(name.m_nLength, 0);
}

TEST(NameTextTest, SetKeepsAtMost79Characters)
{
    const std::string long79(79, 'a');
    // The 80th character differs from the rest, so a cut at the wrong end or one place late shows.
    const std::string long80 = long79 + "b";
    const std::string long300(300, 'z');
    struct Case
    {
        const char* name;
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"null", nullptr, ""},
        {"empty", "", ""},
        {"single", "?", "?"},
        {"builtin", "Classic 15", "Classic 15"},
        {"exactly79", long79.c_str(), long79},
        {"cut80", long80.c_str(), long79},
        {"cut300", long300.c_str(), std::string(79, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNameText name;
        // Leaves 20 characters behind, so null and "" must clear them and "?" must end the text
        // after one.
        name.Set("previous longer name");
        name.Set(c.text);
        EXPECT_EQ(std::string(name.c_str()), c.expected);
        EXPECT_EQ(name.m_nLength, static_cast<int>(c.expected.size()));
    }
}

TEST(NameTextTest, OwnBufferChangesNothing)
{
    CNameText name;
    name.Set("Pit");
    // Source and destination are the same memory here: emptying the buffer before reading it would
    // lose "Pit".
    name.Set(name.c_str());
    EXPECT_STREQ(name.c_str(), "Pit");
    EXPECT_EQ(name.m_nLength, 3);
}

}  // namespace
