/*
 * Each window's Create call comes before it joins the group, and all join as not owned, so
 * clearing the group deletes none of them.
 */
#include "ui/create_windows.h"

#include "ui/panel_dlg.h"
#include "ui/strip_dlg.h"
#include "ui/window_group.h"

void CreateAndGroupWindows(CWnd& mainWnd, CPanelDlg& panel, CStripDlg* pStrips, int nStrips)
{
    panel.Create(CPanelDlg::IDD, nullptr);
    g_windowGroup.Add(&mainWnd, false);
    g_windowGroup.Add(&panel, false);
    for (int i = 0; i < nStrips; ++i) {
        pStrips[i].Create(CStripDlg::IDD, nullptr);
        g_windowGroup.Add(&pStrips[i], false);
    }
}
