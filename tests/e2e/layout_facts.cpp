// Prints, as shell assignments, what the end-to-end tests need to know of
// the game's layout: the board cell, the distances of the cluster around the
// board, the layouts in menu order and where "Game" stands in the popup
// menu.  The build writes its output to layout_facts.sh next to x11probe;
// e2e_lib.sh reads it, so no script retypes a number the game has.
#include <cstdio>
#include <string>

#include "platform/resource_format.h"
#include "puzzle/level.h"
#include "res/resource.h"
#include "ui/layout_distances.h"

namespace {

// Single-quoted for the shell.
std::string Quoted(const char* text)
{
    std::string out = "'";
    for (const char* p = text; *p; ++p)
        out += *p == '\'' ? std::string("'\\''") : std::string(1, *p);
    return out + "'";
}

// Down presses from a freshly opened popup menu to the item named text (the
// first press takes the first item; separators are skipped), or 0.
int DownsTo(const CMenuItemTemplate* items, int nItems, const std::string& text)
{
    int downs = 0;
    for (int i = 0; i < nItems; ++i) {
        if (items[i].nFlags & MF_SEPARATOR)
            continue;
        ++downs;
        if (items[i].pszText && text == items[i].pszText)
            return downs;
    }
    return 0;
}

} // namespace

int main()
{
    std::printf("# Made by layout_facts at build time: the game's own layout facts.\n");
    std::printf("CELL_W=%d\nCELL_H=%d\n", kGameTileWidth, kGameTileHeight);
    std::printf("PANEL_GAP=%d\nBAND_H=%d\nBAND_GAP=%d\nSIDE_W=%d\nSIDE_GAP=%d\n", kPanelGap, kBandHeight,
                kBandGap, kSideWidth, kSideGap);

    const CMenuTemplate* menu = FindMenuTemplate(IDR_MENU);
    const CMenuItemTemplate& popup = menu->pItems[0];
    std::printf("GAME_MENU_DOWNS=%d\n", DownsTo(popup.pItems, popup.nItems, "Game"));

    CFlatArray<CLevel> levels;
    BuildLevelCatalogue(levels);
    std::string names, cols, rows;
    for (int i = 0; i < levels.m_nCount; ++i) {
        names += (i ? " " : "") + Quoted(levels[i].m_name.c_str());
        cols += (i ? " " : "") + std::to_string(levels[i].m_nWidth);
        rows += (i ? " " : "") + std::to_string(levels[i].m_nHeight);
    }
    std::printf("LAYOUT_NAMES=(%s)\nLAYOUT_COLS=(%s)\nLAYOUT_ROWS=(%s)\n", names.c_str(), cols.c_str(),
                rows.c_str());
    return 0;
}
