#pragma once

#include "platform/wnd.h"

class CPanelDlg;
class CStripDlg;

// Creates the panel and the nStrips strips of pStrips, modeless, naming no
// parent, so the application's main window, which mainWnd must be, owns
// them: they stay above it and go with it, and the panel tells it of its
// menu button.  Puts them in g_windowGroup after the main window, which is
// created already: the group's first window is the board's.  Whoever owns
// mainWnd empties the group before the windows go (~CMainDlg does).
void CreateAndGroupWindows(CWnd& mainWnd, CPanelDlg& panel, CStripDlg* pStrips, int nStrips);
