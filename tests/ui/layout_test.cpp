/*
 * Checks the whole arrangement around the board in screen pixels, from a main window moved to a
 * known corner and a panel of known size.
 */
#include <gtest/gtest.h>

#include "game_windows.h"
#include "ui/layout.h"

namespace {

TEST(LayoutTest, PlacesTheEightWindowsAroundTheBoard)
{
    CGameWindows windows;
    windows.main.MoveWindow(100, 100, 300, 200, TRUE);
    CRect panel;
    windows.panel.GetWindowRect(&panel);
    windows.panel.MoveWindow(panel.left, panel.top, 135, 42, TRUE);

    // The board keeps its corner (100, 100) and takes 200 x 160. Gaps are 6 down and 8 across:
    // panel top 260 + 6 = 266, bottom bar 308 + 6 = 314, inner right 300 + 8 = 308, outer right
    // 324 + 8 = 332.
    LayoutWindows(windows.main, windows.panel, windows.strips, 200, 160);

    struct Expected
    {
        const char* name;
        CRect rect;
    };
    const Expected expected[] = {
        {"main window", CRect(100, 100, 300, 260)},
        {"panel", CRect(100, 266, 235, 308)},
        {"strip 0 (top bar)", CRect(76, 84, 324, 94)},
        {"strip 1 (bottom bar)", CRect(76, 314, 324, 324)},
        {"strip 2 (inner left)", CRect(76, 100, 92, 308)},
        {"strip 3 (inner right)", CRect(308, 100, 324, 308)},
        {"strip 4 (outer left)", CRect(52, 84, 68, 324)},
        {"strip 5 (outer right)", CRect(332, 84, 348, 324)},
    };
    const std::vector<CRect> rects = windows.Rects();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rects[i], expected[i].rect);
    }
    // The thin border lies inside the board's size.
    CRect client;
    windows.main.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(198, 158));
}

} // namespace
