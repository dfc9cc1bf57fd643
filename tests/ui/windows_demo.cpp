// The game's windows on their own, for a look at them on a real display:
// a board window with a solved 4 x 4 picture, the panel with its running
// marquee and the six strips around them.  Drag a strip to move them all;
// right-click the board for the menu; close with Escape-proof Exit.

#include <iterator>

#include "platform/afx.h"
#include "puzzle/level.h"
#include "raster/image.h"
#include "res/resource.h"
#include "ui/about_dlg.h"
#include "ui/create_windows.h"
#include "ui/dib_view.h"
#include "ui/layout.h"
#include "ui/numbered_faces.h"
#include "ui/panel_dlg.h"
#include "ui/popup_menu.h"
#include "ui/strip_dlg.h"
#include "ui/window_group.h"

namespace {

constexpr int kCols = 4;
constexpr int kRows = 4;
constexpr int kTileWidth = kGameTileWidth;
constexpr int kTileHeight = kGameTileHeight;

class CDemoDlg : public CDialog
{
public:
    CDemoDlg() : CDialog(IDD_VEXMO_DIALOG) { BuildLevelCatalogue(m_levels); }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetIcon(LoadAppIcon(IDI_ICON), TRUE);
        CreateAndGroupWindows(*this, m_panel, m_strips, static_cast<int>(std::size(m_strips)));
        const int width = kCols * kTileWidth;
        const int height = kRows * kTileHeight;
        m_display.MoveWindow(0, 0, width, height, TRUE);
        m_display.ResizeSurface(width, height);
        PaintBoard();
        m_panel.SetDlgItemText(IDC_NAME, m_levels[0].m_name.c_str());
        LayoutWindows(*this, m_panel, m_strips, width, height);
        m_panel.Update(true, 0);
        m_display.Redraw();
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_DISPLAY, m_display); }

    void OnContextMenu(CWnd* pWnd, CPoint point) override
    {
        const CPoint at = ContextMenuPoint(this, point);
        (void)pWnd;
        ShowGameMenu(this, at.x, at.y, m_levels);
    }

    BOOL OnCmdMsg(UINT nID, int nCode) override
    {
        if (nID == ID_APP_ABOUT) {
            CAboutDlg about;
            about.DoModal();
            return TRUE;
        }
        return CDialog::OnCmdMsg(nID, nCode);
    }

    void OnCancel() override {}
    void OnClose() override { EndDialog(IDCANCEL); }

private:
    void PaintBoard()
    {
        PaintNumberedFaces(m_display.m_surface, kCols, kRows, kTileWidth, kTileHeight);
        // The hole, bottom right, shows the board behind it.
        CImage hole;
        hole.Resize(kTileWidth, kTileHeight);
        hole.Fill(kBoardBackground);
        m_display.m_surface.m_pixels.Blit(hole, (kCols - 1) * kTileWidth, (kRows - 1) * kTileHeight,
                                          kTileWidth, kTileHeight, 0, 0);
    }

    CFlatArray<CLevel> m_levels;
    CDibView m_display{0};
    CPanelDlg m_panel;
    CStripDlg m_strips[6];
};

class CDemoApp : public CWinApp
{
public:
    CDemoApp() : CWinApp(nullptr, IDI_ICON) {}

    BOOL InitInstance() override
    {
        CDemoDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = nullptr;
        g_windowGroup.Clear();
        return FALSE;
    }
};

CDemoApp theApp;

} // namespace
