#pragma once

#include "platform/wnd.h"
#include "puzzle/level.h"
#include "raster/flat_array.h"

// Shows the game's popup menu (menu IDR_MENU) with its top-left corner at
// (x, y) in screen coordinates; the "Game" submenu lists the layouts afresh
// on every call, layout i as command ID_LEVEL_FIRST + i.  The choice is
// posted to pWnd's top-level window as WM_COMMAND.
void ShowGameMenu(CWnd* pWnd, int x, int y, const CFlatArray<CLevel>& levels);

// Where OnContextMenu shows the menu: the message's point, or, when the menu
// was asked for from the keyboard (-1, -1), 5 pixels right of and below the
// top-left corner of pWnd's client area, in screen coordinates.
CPoint ContextMenuPoint(CWnd* pWnd, CPoint point);
