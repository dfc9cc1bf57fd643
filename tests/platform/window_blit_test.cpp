#include <memory>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include "canvas.h"
#include "platform/afx.h"
#include "platform/qt_window.h"
#include "platform/test_view.h"

// A DIB section put on a window with BitBlt is shown from its own memory.
// What the window shows (on the screen, and to GetPixel on a window DC)
// must be exactly what a copy would have shown.

namespace {

const CDialogTemplate kEmptyDialog = {
    WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 20, 20, 40, 24, "", "MS Sans Serif", 8, nullptr, 0,
};

const COLORREF kFace = RGB(192, 192, 192);
const std::uint32_t kRedDib = 0x00FF0000u;   // pad byte 0, as the game writes it
const std::uint32_t kGreenDib = 0x0000FF00u;

// An exposed window without controls, a red 8 x 4 picture and a red one
// that covers the whole client area.
struct CBlitWindow
{
    CDialog dlg;
    CCanvas red{8, 4, kRedDib};
    std::unique_ptr<CCanvas> cover;

    CBlitWindow()
    {
        TestView::CreateIndirect(dlg, &kEmptyDialog);
        PumpWaitingMessages();
        CRect client;
        dlg.GetClientRect(&client);
        cover = std::make_unique<CCanvas>(client.Width(), client.Height(), kRedDib);
    }

    void BlitCover() { Blit(*cover, 0, 0, cover->nWidth, cover->nHeight); }

    // The window grown by 4 pixels each way.
    void Grow()
    {
        CRect outer;
        dlg.GetWindowRect(&outer);
        dlg.MoveWindow(outer.left, outer.top, outer.Width() + 4, outer.Height() + 4, TRUE);
        PumpWaitingMessages();
    }

    // One BitBlt through a window DC, released (and so shown) at once.
    void Blit(CCanvas& picture, int x, int y, int w, int h)
    {
        CDC* dc = dlg.GetDC();
        dc->BitBlt(x, y, w, h, &picture.dc, 0, 0, SRCCOPY);
        dlg.ReleaseDC(dc);
    }

    // Draws through the window DC, not from a bitmap: black lines, one a row.
    void Ink(int x, int y, int w, int h)
    {
        CDC* dc = dlg.GetDC();
        for (int row = y; row < y + h; ++row) {
            dc->MoveTo(x, row);
            dc->LineTo(x + w, row);
        }
        dlg.ReleaseDC(dc);
    }

    // A repaint of part of the window: it erases that part alone.
    void Invalidate(int x, int y, int w, int h)
    {
        const CRect part(x, y, x + w, y + h);
        dlg.InvalidateRect(&part);
        PumpWaitingMessages();
    }

    COLORREF Read(int x, int y)
    {
        CDC* dc = dlg.GetDC();
        const COLORREF c = TestView::GetPixel(*dc, x, y);
        dlg.ReleaseDC(dc);
        return c;
    }

    // What the window system has been given to show at client (x, y).
    COLORREF OnScreen(int x, int y)
    {
        QWidget* client = dlg.m_hWnd->client;
        QWidget* window = client->window();
        const QPoint at = client->mapTo(window, QPoint(x, y));
        const QImage grab =
            QGuiApplication::primaryScreen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage();
        const QRgb p = grab.pixel(0, 0);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    }
};

struct CShowCase
{
    const char* name;
    void (*act)(CBlitWindow&);
    int x;
    int y;
    COLORREF expected;
};

const CShowCase kShowCases[] = {
    {"BlitShowsThePicture", [](CBlitWindow& w) { w.Blit(w.red, 2, 1, 8, 4); }, 2, 1, RGB(255, 0, 0)},
    {"BlitShowsThePictureToItsLastPixel", [](CBlitWindow& w) { w.Blit(w.red, 2, 1, 8, 4); }, 9, 4,
     RGB(255, 0, 0)},
    {"BesideTheBlitStaysTheFace", [](CBlitWindow& w) { w.Blit(w.red, 2, 1, 8, 4); }, 10, 4, kFace},
    {"ClippedToThePicture", [](CBlitWindow& w) { w.Blit(w.red, 0, 0, 20, 20); }, 8, 0, kFace},
    {"DeletedPictureStaysShown",
     [](CBlitWindow& w) {
         w.Blit(w.red, 0, 0, 8, 4);
         w.red.dc.DeleteDC();
         w.red.bitmap.DeleteObject();
     },
     7, 3, RGB(255, 0, 0)},
    {"DrawingOverThePictureShowsOnTop",
     [](CBlitWindow& w) {
         w.Blit(w.red, 0, 0, 8, 4);
         w.Ink(1, 1, 2, 2);
     },
     2, 2, RGB(0, 0, 0)},
    {"DrawingOverThePictureKeepsTheRest",
     [](CBlitWindow& w) {
         w.Blit(w.red, 0, 0, 8, 4);
         w.Ink(1, 1, 2, 2);
     },
     3, 3, RGB(255, 0, 0)},
    {"PartialBlitOverThePictureShowsTheNewPart",
     [](CBlitWindow& w) {
         CCanvas green(2, 2, kGreenDib);
         w.Blit(w.red, 0, 0, 8, 4);
         w.Blit(green, 1, 1, 2, 2);
     },
     2, 2, RGB(0, 255, 0)},
    {"PartialBlitOverThePictureKeepsTheRest",
     [](CBlitWindow& w) {
         CCanvas green(2, 2, kGreenDib);
         w.Blit(w.red, 0, 0, 8, 4);
         w.Blit(green, 1, 1, 2, 2);
     },
     7, 3, RGB(255, 0, 0)},
    // Under a picture that covers the client area the window keeps no image
    // of its own; whatever shows around or over it later must still be right.
    {"CoveringPictureShows", [](CBlitWindow& w) { w.BlitCover(); }, 0, 0, RGB(255, 0, 0)},
    // The repaint of a resized window erases it, picture and all.
    {"GrowingErasesTheCoveringPicture",
     [](CBlitWindow& w) {
         w.BlitCover();
         w.Grow();
     },
     1, 1, kFace},
    {"DrawingOverCoveringPictureKeepsTheRest",
     [](CBlitWindow& w) {
         w.BlitCover();
         w.Ink(1, 1, 2, 2);
     },
     5, 3, RGB(255, 0, 0)},
    {"DeletedCoveringPictureStaysShown",
     [](CBlitWindow& w) {
         w.BlitCover();
         w.cover.reset();
     },
     5, 3, RGB(255, 0, 0)},
    {"RepaintErasesTheInvalidPart",
     [](CBlitWindow& w) {
         w.BlitCover();
         w.Invalidate(2, 1, 2, 2);
     },
     3, 2, kFace},
    {"RepaintKeepsTheRest",
     [](CBlitWindow& w) {
         w.BlitCover();
         w.Invalidate(2, 1, 2, 2);
     },
     4, 2, RGB(255, 0, 0)},
    {"WholeBlitReplacesThePicture",
     [](CBlitWindow& w) {
         CCanvas green(8, 4, kGreenDib);
         w.Blit(w.red, 0, 0, 8, 4);
         w.Blit(green, 0, 0, 8, 4);
     },
     7, 3, RGB(0, 255, 0)},
};

void PrintTo(const CShowCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowBlitTest : public ::testing::TestWithParam<CShowCase>
{
};

TEST_P(WindowBlitTest, ScreenAndWindowDcAgree)
{
    const CShowCase& c = GetParam();
    CBlitWindow w;
    c.act(w);
    EXPECT_EQ(w.OnScreen(c.x, c.y), c.expected);
    EXPECT_EQ(w.Read(c.x, c.y), c.expected);
    // Reading the window DC may take over the picture; the screen must not
    // change by it.
    EXPECT_EQ(w.OnScreen(c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowBlitTest, ::testing::ValuesIn(kShowCases),
                         [](const ::testing::TestParamInfo<CShowCase>& info) { return info.param.name; });

// The window's own image would only ever be hidden under the picture.
TEST(WindowBlitMemoryTest, CoveringPictureLeavesTheWindowNoImage)
{
    CBlitWindow w;
    w.BlitCover();
    EXPECT_FALSE(w.dlg.m_hWnd->HasScreenImage());
    w.Ink(0, 0, 1, 1);
    EXPECT_TRUE(w.dlg.m_hWnd->HasScreenImage());
}

TEST(WindowBlitMemoryTest, ShowingLeavesThePictureMemoryAlone)
{
    CBlitWindow w;
    w.Blit(w.red, 0, 0, 8, 4);
    EXPECT_EQ(w.Read(0, 0), RGB(255, 0, 0));
    w.Ink(0, 0, 1, 1);
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(w.red.pBits[i], kRedDib) << i;
}

} // namespace
