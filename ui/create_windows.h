#pragma once

#include "platform/wnd.h"

class CPanelDlg;
class CStripDlg;

// Creates the panel and the nStrips strips of pStrips, modeless and with no
// owner, and puts them in g_windowGroup after the main window, which is
// created already: the group's first window is the board's.
void CreateAndGroupWindows(CWnd& mainWnd, CPanelDlg& panel, CStripDlg* pStrips, int nStrips);
