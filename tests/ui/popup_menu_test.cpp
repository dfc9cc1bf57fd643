/*
 * Opens the game's context menu with no user at it. ShowGameMenu calls the hook set with
 * SetMenuTrackHook, which notes the items of the Game submenu and returns the id to choose. A
 * chosen id is posted to the main window as a command, so it arrives only once messages are
 * pumped. The last test checks the point at which the menu is to open.
 */
#include <string>

#include <gtest/gtest.h>

#include "game_windows.h"
#include "platform/menu.h"
#include "platform/test_view.h"
#include "ui/popup_menu.h"

namespace {

struct CLevels
{
    CFlatArray<CLevel> levels;
    CLevels() { BuildLevelCatalogue(levels); }
};

const char* const kNames[16] = {"Classic 15", "Classic 24", "Holes 1", "Wall",  "Classic 19", "Classic 35",
                                "WallSSS",    "Row",        "Obstacle", "Pit",  "Little",     "Cap",
                                "?",          "Tower",      "he he",    "he he he"};

// The user's part: reads the "Game" submenu and picks the item named pick.
struct CGamePicker
{
    std::vector<std::string> names;
    std::vector<UINT> ids;
    CPoint at;
    std::string pick;

    // Returns the chosen command id, or 0 for nothing picked when no text matches. Names and ids
    // are cleared first, so they describe the latest menu only and stay empty when there is no
    // submenu at position 3.
    UINT operator()(const CMenu& popup, int x, int y)
    {
        at = CPoint(x, y);
        names.clear();
        ids.clear();
        UINT chosen = 0;
        CMenu* game = popup.GetSubMenu(3);
        for (int i = 0; game && i < game->GetMenuItemCount(); ++i) {
            CString text;
            TestView::GetMenuString(*game, UINT(i), text, MF_BYPOSITION);
            names.push_back(text.Str());
            ids.push_back(game->GetMenuItemID(i));
            if (text.Str() == pick)
                chosen = game->GetMenuItemID(i);
        }
        return chosen;
    }
};

TEST(PopupMenuTest, GameSubmenuListsTheSixteenLayoutsEveryTime)
{
    CLevels catalogue;
    ASSERT_EQ(catalogue.levels.m_nCount, 16);
    CGameWindows windows;
    CGamePicker picker;
    // The lambda holds picker by reference, so what is noted lands in this object and not in a
    // copy.
    SetMenuTrackHook([&](const CMenu& m, int x, int y) { return picker(m, x, y); });
    // Repeated because layouts added on top of earlier ones would make the list longer than
    // sixteen.
    for (int round = 0; round < 3; ++round) {
        ShowGameMenu(&windows.main, 400, 300, catalogue.levels);
        ASSERT_EQ(picker.names.size(), 16u);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(picker.names[i], kNames[i]);
            EXPECT_EQ(picker.ids[i], UINT(444 + i));
        }
    }
    EXPECT_EQ(picker.at, CPoint(400, 300));
}

TEST(PopupMenuTest, PickingTowerPostsItsCommandToTheMainWindow)
{
    CLevels catalogue;
    CGameWindows windows;
    CGamePicker picker;
    picker.pick = "Tower";
    SetMenuTrackHook([&](const CMenu& m, int x, int y) { return picker(m, x, y); });
    // Asked for on the board's display control, a child: the command still
    // goes to the main window.
    ShowGameMenu(windows.main.GetDlgItem(IDC_DISPLAY), 10, 20, catalogue.levels);
    EXPECT_TRUE(windows.main.m_commands.empty());
    PumpWaitingMessages();
    // Tower is item 13 counted from 0 and the ids start at 444, so its command is 444 + 13 = 457.
    EXPECT_EQ(windows.main.m_commands, std::vector<WPARAM>{457});
}

TEST(PopupMenuTest, NoLayoutsLeaveTheStub)
{
    CFlatArray<CLevel> none;
    CGameWindows windows;
    CGamePicker picker;
    SetMenuTrackHook([&](const CMenu& m, int x, int y) { return picker(m, x, y); });
    ShowGameMenu(&windows.main, 0, 0, none);
    EXPECT_EQ(picker.names, std::vector<std::string>{"stub"});
    EXPECT_EQ(picker.ids, std::vector<UINT>{100});
}

TEST(PopupMenuTest, KeyboardRequestOpensFivePixelsIntoTheClientArea)
{
    CGameWindows windows;
    CPoint client(0, 0);
    windows.main.ClientToScreen(&client);
    EXPECT_EQ(ContextMenuPoint(&windows.main, CPoint(-1, -1)), CPoint(client.x + 5, client.y + 5));
    EXPECT_EQ(ContextMenuPoint(&windows.main, CPoint(400, 300)), CPoint(400, 300));
    // Only (-1, -1) marks a keyboard request; a single -1 is an ordinary screen coordinate, as on
    // a monitor left of the main one.
    EXPECT_EQ(ContextMenuPoint(&windows.main, CPoint(-1, 7)), CPoint(-1, 7));
}

} // namespace
