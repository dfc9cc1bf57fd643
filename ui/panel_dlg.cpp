#include "ui/panel_dlg.h"

#include <algorithm>


int CPanelDlg::s_nOrderX = 10;
int CPanelDlg::s_nOkX = 30;

namespace {

std::uint8_t Blend(std::uint8_t face, std::uint8_t red, double t)
{
    // Each part is truncated before the two are added, which leaves some
    // values one below the exact blend (252 rather than 253 beside the middle
    // of an 84-pixel band on 192 grey): those are the band's colours, and
    // truncating the sum instead would change pixels.
    return static_cast<std::uint8_t>(static_cast<int>(face * (1.0 - t)) + static_cast<int>(red * t));
}

} // namespace

void PaintMarqueeBand(CMatrixView<CColor>& pixels, CColor face)
{
    const int W = pixels.m_nWidth;
    const int H = pixels.m_nHeight;
    const int half = W / 2;
    if (half <= 1 || H <= 0)
        return;
    CColor* top = pixels[0];
    for (int i = 0; i < W; ++i) {
        const double t = i < half ? double(i) / half : double(W - 1 - i) / half;
        CColor c;
        c.r = Blend(face.r, kRed.r, t);
        c.g = Blend(face.g, kRed.g, t);
        c.b = Blend(face.b, kRed.b, t);
        c.pad = 0;
        top[i] = c;
    }
    // Every row of a column holds the same value.
    for (int y = 1; y < H; ++y)
        std::copy_n(top, W, pixels[y]);
}

CPanelDlg::CPanelDlg(CWnd* pParent) : CAreaDlg(IDD, pParent), m_display(0)
{
}

void CPanelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MARQUEE, m_display);
}

BOOL CPanelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect client;
    m_display.GetClientRect(&client);
    client.NormalizeRect();
    m_display.ResizeSurface(client.Width(), client.Height());
    SetTimer(TIMER_MARQUEE, MARQUEE_PERIOD_MS, nullptr);
    return TRUE;
}

void CPanelDlg::ResetMarquee()
{
    s_nOrderX = 10;
    s_nOkX = 30;
}

void CPanelDlg::Update(bool bSolved, int nMoves)
{
    if (bSolved) {
        m_display.ShowWindow(SW_SHOW);
        ResetMarquee();
        m_display.Redraw();
    } else {
        m_display.ShowWindow(SW_HIDE);
    }
    SetDlgItemInt(IDC_MOVES, static_cast<UINT>(nMoves), TRUE);
}

void CPanelDlg::DrawMarqueeFrame()
{
    const COLORREF faceRef = GetSysColor(COLOR_BTNFACE);
    const CColor face(GetRValue(faceRef), GetGValue(faceRef), GetBValue(faceRef));
    CDibPixels& pixels = m_display.m_surface.m_pixels;
    const int W = pixels.m_nWidth;
    PaintMarqueeBand(pixels, face);

    // "OK" goes second and covers "Order" where they meet.
    CDC& dc = m_display.m_surface.m_dc;
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(s_nOrderX, 0, "Order", 5);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(s_nOkX, 0, "OK", 2);
    m_display.Redraw();

    s_nOrderX -= 4;
    s_nOkX += 4;
    if (s_nOrderX < -60)
        s_nOrderX = W + 10;
    if (s_nOkX > W)
        s_nOkX = -20;
}

void CPanelDlg::OnTimer(UINT)
{
    if (m_display.IsWindowVisible())
        DrawMarqueeFrame();
    // Ticks that piled up while the frame was drawn are dropped, not drawn
    // one after another.
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
}

BOOL CPanelDlg::OnCmdMsg(UINT nID, int nCode)
{
    if (nID == IDC_MENU && nCode == BN_CLICKED) {
        OnMenu();
        return TRUE;
    }
    return CDialog::OnCmdMsg(nID, nCode);
}

void CPanelDlg::OnMenu()
{
    // The main window shows its popup menu at the point of a WM_CONTEXTMENU:
    // here the button's top-left corner on the screen.
    CWnd* pButton = GetDlgItem(IDC_MENU);
    CWnd* pParent = GetParent();
    if (!pButton || !pParent)
        return;
    CPoint corner(0, 0);
    pButton->ClientToScreen(&corner);
    pParent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd),
                         MAKELPARAM(static_cast<WORD>(corner.x), static_cast<WORD>(corner.y)));
}

