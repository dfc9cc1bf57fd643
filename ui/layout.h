#pragma once

#include "platform/wnd.h"

class CStripDlg;

// Places the main window, the panel and the six strips around a board
// picture of boardWidth x boardHeight pixels.  The main window keeps its
// top-left corner and takes exactly the board's size, thin border included;
// the panel keeps its size and stands 6 pixels under the board.
void LayoutWindows(CWnd& mainWnd, CWnd& panel, CStripDlg* pStrips, int boardWidth, int boardHeight);
