#pragma once

// Platform-private: what a menu holds (menu.cpp works on it; the tests'
// view reads its texts).

#include <memory>
#include <string>
#include <vector>

#include "platform/menu.h"

struct CMenuData
{
    struct Item
    {
        UINT nFlags = MF_STRING;
        UINT nId = 0;
        std::string text;
        std::unique_ptr<CMenuData> pSub;
        std::unique_ptr<CMenu> pSubWrapper; // declared after pSub: goes first
    };

    std::vector<Item> items;
    bool bSubmenu = false; // owned by its parent menu's item, not by a CMenu
};
