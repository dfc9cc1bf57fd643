#include "platform/resource_format.h"
#include "res/resource.h"

// The popup menu.  Its one popup is what the game tracks; the "Game" item's
// "stub" is replaced by the layout names every time the menu is shown.

namespace {

const CMenuItemTemplate kGameItems[] = {
    {MF_STRING, ID_GAME_STUB, "stub", nullptr, 0},
};

const CMenuItemTemplate kPopupItems[] = {
    {MF_STRING, ID_APP_ABOUT, "About...", nullptr, 0},
    {MF_SEPARATOR, 0, nullptr, nullptr, 0},
    {MF_STRING, ID_MIX, "Mix", nullptr, 0},
    {MF_POPUP, 0, "Game", kGameItems, 1},
    {MF_SEPARATOR, 0, nullptr, nullptr, 0},
    {MF_STRING, ID_APP_EXIT, "Exit", nullptr, 0},
};

const CMenuItemTemplate kBarItems[] = {
    {MF_POPUP, 0, "_POPUP_", kPopupItems, int(sizeof kPopupItems / sizeof kPopupItems[0])},
};

const CMenuTemplate kMenu = {kBarItems, 1};

} // namespace

const CMenuTemplate* FindMenuTemplate(UINT nId)
{
    return nId == IDR_MENU ? &kMenu : nullptr;
}
