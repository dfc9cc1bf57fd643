// The areas of the game's one window: the board, the panel and the six
// strips are parts of one shaped top-level window, and its X shape says
// where they lie.
#pragma once

#include "probe_display.h"

#include <vector>

// The rectangles of w's bounding shape on the screen, as the server keeps
// them: in bands, so an area that spans several bands (a side strip) comes
// in pieces, while the board and the panel, which nothing beside them
// spans exactly, come whole.  The whole window when it is not shaped, so a
// peer's plain window is one area.  Empty when w is gone.
std::vector<CRegion> ShapeRects(const CProbe& probe, Window w);

// The largest of those rectangles: the game's board, a peer's window.
bool LargestArea(const CProbe& probe, Window w, CRegion& area);

// The board: the largest of those rectangles, the panel the one right under
// it, left-aligned, 6 pixels apart (12 on a 2x screen).  False when the
// window has no such pair.
bool FindBoardAndPanel(const CProbe& probe, Window w, CRegion& board, CRegion& panel);

// The game's window among the program's mapped top-level windows: the one
// with a board and a panel in it (the About box has none).  0 when none has.
Window FindGameWindow(const CProbe& probe, pid_t pid, CRegion& board, CRegion& panel);

// x11probe shape WINDOW: prints "x y w h" of each rectangle on a line.
int RunShape(Window w);
