/*
 * Drives the panel and its marquee by messages and checks positions, pixels and control texts. A
 * timer message draws one frame, a colour band with two texts on it, and moves s_nOrderX left and
 * s_nOkX right by 4. Those positions are static and outlive a panel, so SetUp resets them before
 * each PanelTest. Update writes the move count, and its flag decides whether the display is shown
 * and the marquee restarted, or the display hidden.
 */
#include <gtest/gtest.h>

#include "game_windows.h"
#include "platform/test_view.h"

namespace {

struct BandCase
{
    int column;
    CColor color;
};

TEST(MarqueeBandTest, BlendsFromTheFaceToRedAndBack)
{
    CMatrix<CColor> pixels;
    ASSERT_TRUE(pixels.Resize(84, 3));
    PaintMarqueeBand(pixels, CColor(192, 192, 192));
    // Columns 0 to 41 run towards red and 42 to 83 mirror them. Column 21 is halfway: red 255 * 21
    // / 42 = 127 plus face 192 * 21 / 42 = 96 gives 223. The expected values have each share cut
    // to a whole number before adding, which is why column 41 has 248 + 4 = 252 and not 253.
    const BandCase cases[] = {
        {0, CColor(192, 192, 192)}, {21, CColor(223, 96, 96)}, {41, CColor(252, 4, 4)},
        {42, CColor(252, 4, 4)},    {83, CColor(192, 192, 192)},
    };
    for (const BandCase& c : cases)
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(pixels[y][c.column], c.color) << c.column << "," << y;
}

TEST(MarqueeBandTest, NarrowBandsAreLeftAlone)
{
    for (int width : {0, 1, 2, 3}) {
        CMatrix<CColor> pixels;
        pixels.Resize(width, 2);
        pixels.Fill(kGreen);
        PaintMarqueeBand(pixels, CColor(192, 192, 192));
        for (int y = 0; y < pixels.m_nHeight; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(pixels[y][x], kGreen);
    }
    // Four columns make the narrowest band that is painted: half of it is 2, so column 1 gets 255
    // * 1 / 2 = 127 and column 2 mirrors it.
    CMatrix<CColor> four;
    four.Resize(4, 1);
    PaintMarqueeBand(four, CColor(0, 0, 0));
    EXPECT_EQ(four[0][0], CColor(0, 0, 0));
    EXPECT_EQ(four[0][1], CColor(127, 0, 0));
    EXPECT_EQ(four[0][2], CColor(127, 0, 0));
    EXPECT_EQ(four[0][3], CColor(0, 0, 0));
}

class PanelTest : public ::testing::Test
{
protected:
    CGameWindows windows;
    CPanelDlg& panel = windows.panel;

    void SetUp() override { CPanelDlg::ResetMarquee(); }

    // Sent, not posted, so the tick has been handled when this returns.
    void Tick(UINT id = CPanelDlg::TIMER_MARQUEE) { panel.SendMessage(WM_TIMER, id, 0); }
};

TEST_F(PanelTest, MarqueeDisplayTakesItsControlsSize)
{
    const CDibPixels& pixels = panel.m_display.m_surface.m_pixels;
    EXPECT_EQ(pixels.m_nWidth, 84);
    EXPECT_EQ(pixels.m_nHeight, 15);
    EXPECT_EQ(TestView::GetBkMode(panel.m_display.m_surface.m_dc), TRANSPARENT);
}

TEST_F(PanelTest, TextsRunThroughTheirWrapArounds)
{
    std::vector<int> orderX, okX;
    for (int frame = 0; frame < 22; ++frame) {
        // Recorded before the tick, so the first entries are the reset positions 10 and 30.
        // Twenty-two frames take in both wraps: Order has 18 positions from 10 to -58 and goes on
        // at 94, Ok has 14 from 30 to 82 and goes on at -20.
        orderX.push_back(CPanelDlg::s_nOrderX);
        okX.push_back(CPanelDlg::s_nOkX);
        Tick(frame % 2 ? 0u : UINT(CPanelDlg::TIMER_MARQUEE)); // any id draws a frame
    }
    std::vector<int> expectedOrder, expectedOk;
    for (int x = 10; x >= -58; x -= 4)
        expectedOrder.push_back(x);
    for (int x = 94; expectedOrder.size() < 22; x -= 4)
        expectedOrder.push_back(x);
    for (int x = 30; x <= 82; x += 4)
        expectedOk.push_back(x);
    for (int x = -20; expectedOk.size() < 22; x += 4)
        expectedOk.push_back(x);
    EXPECT_EQ(orderX, expectedOrder);
    EXPECT_EQ(okX, expectedOk);
}

TEST_F(PanelTest, FrameIsTheBandWithBlackOrderAndWhiteOk)
{
    CDibPixels& pixels = panel.m_display.m_surface.m_pixels;
    CMatrix<CColor> band;
    band.Resize(84, 15);
    PaintMarqueeBand(band, CColor(192, 192, 192));

    Tick();
    int black = 0, white = 0;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 84; ++x) {
            const CColor c = pixels[y][x];
            ASSERT_TRUE(c == band[y][x] || c == kBlack || c == kWhite) << x << "," << y;
            black += c == kBlack;
            white += c == kWhite;
            // Left of "Order" (x 10) only the band shows.
            if (x < 10) {
                EXPECT_EQ(c, band[y][x]);
            }
        }
    }
    EXPECT_GT(black, 30);
    EXPECT_GT(white, 15);

    // With both texts beyond the right edge the frame is the band alone.
    CPanelDlg::s_nOrderX = 200;
    // The display is 84 wide, so 200 is outside it with or without the step of 4. The frame before
    // held both texts, so this also shows that the band is repainted over them.
    CPanelDlg::s_nOkX = 200;
    Tick();
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 84; ++x)
            EXPECT_EQ(pixels[y][x], band[y][x]);
}

TEST_F(PanelTest, FrameIsShownAtOnce)
{
    CPanelDlg::s_nOrderX = 200;
    CPanelDlg::s_nOkX = 200;
    Tick();
    CDC* dc = panel.m_display.GetDC();
    // Read from the window with no message pump in between: the tick itself has to paint, not just
    // invalidate.
    EXPECT_EQ(TestView::GetPixel(*dc, 21, 5), RGB(223, 96, 96));
    EXPECT_EQ(TestView::GetPixel(*dc, 41, 14), RGB(252, 4, 4));
    panel.m_display.ReleaseDC(dc);
}

TEST_F(PanelTest, HiddenDisplayDrawsNoFrame)
{
    panel.Update(false, 3);
    EXPECT_FALSE(panel.m_display.IsWindowVisible());
    Tick();
    EXPECT_EQ(CPanelDlg::s_nOrderX, 10);
    EXPECT_EQ(CPanelDlg::s_nOkX, 30);
    CString moves;
    TestView::GetDlgItemText(panel, IDC_MOVES, moves);
    EXPECT_EQ(moves, "3");
}

TEST_F(PanelTest, SolvedUpdateShowsAndRestartsTheMarquee)
{
    panel.Update(false, 0);
    Tick();
    panel.Update(true, 12);
    EXPECT_TRUE(panel.m_display.IsWindowVisible());
    EXPECT_EQ(CPanelDlg::s_nOrderX, 10);
    EXPECT_EQ(CPanelDlg::s_nOkX, 30);
    Tick();
    Tick();
    // Two ticks have moved the texts to 2 and 38; Update restarts them even though the display was
    // already showing.
    panel.Update(true, 12);
    EXPECT_EQ(CPanelDlg::s_nOrderX, 10);
    EXPECT_EQ(CPanelDlg::s_nOkX, 30);
    CString moves;
    TestView::GetDlgItemText(panel, IDC_MOVES, moves);
    EXPECT_EQ(moves, "12");
    panel.Update(false, -4);
    TestView::GetDlgItemText(panel, IDC_MOVES, moves);
    EXPECT_EQ(moves, "-4");
}

TEST_F(PanelTest, TicksQueuedDuringAFrameAreDropped)
{
    PumpWaitingMessages();
    CPanelDlg::ResetMarquee();
    for (int i = 0; i < 3; ++i)
        panel.PostMessage(WM_TIMER, CPanelDlg::TIMER_MARQUEE, 0);
    // Three ticks wait in the queue while this one is handled, and handling it must discard them:
    // one step gives 6 and 34, whereas four would give -6 and 46. The first pump empties the queue
    // so that nothing older counts.
    Tick();
    PumpWaitingMessages();
    EXPECT_EQ(CPanelDlg::s_nOrderX, 6);
    EXPECT_EQ(CPanelDlg::s_nOkX, 34);
}

TEST_F(PanelTest, MenuButtonAsksTheMainWindowForTheMenuAtItsCorner)
{
    CRect button;
    panel.GetDlgItem(IDC_MENU)->GetWindowRect(&button);
    panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MENU, BN_CLICKED), 0);
    EXPECT_EQ(windows.main.m_contextPoint, button.TopLeft());
    EXPECT_EQ(windows.main.m_pContextWnd, &panel);
}

TEST_F(PanelTest, ControlsStandWhereTheTemplatePutsThem)
{
    struct Case
    {
        int id;
        CRect rect; // client coordinates of the panel
    };
    // The marquee's 132 - 48 = 84 by 17 - 2 = 15 pixels are also the size its surface has to take.
    const Case cases[] = {
        {IDC_MARQUEE, CRect(48, 2, 132, 17)},
        {IDC_MOVES, CRect(0, 2, 39, 18)},
        {IDC_MENU, CRect(84, 21, 132, 42)},
        {IDC_NAME, CRect(2, 24, 79, 37)},
    };
    for (const Case& c : cases) {
        CRect r;
        panel.GetDlgItem(c.id)->GetWindowRect(&r);
        TestView::ScreenToClient(panel, &r);
        EXPECT_EQ(r, c.rect) << c.id;
    }
    CString name;
    TestView::GetDlgItemText(panel, IDC_NAME, name);
    EXPECT_EQ(name, "XXX");
}

} // namespace
