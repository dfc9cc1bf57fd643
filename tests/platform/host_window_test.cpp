#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/afx.h"
#include "platform/host_window.h"
#include "platform/qt_window.h"
#include "platform/test_view.h"
#include "test_windows.h"

// The one window: captionless top-level windows are areas of one host
// window, and the game keeps seeing screen coordinates.
namespace {

// Counts the events of one type an object receives while it lives.
class CEventCounter : public QObject
{
public:
    CEventCounter(QObject* watched, QEvent::Type type, int* pCount) : m_type(type), m_pCount(pCount)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == m_type)
            ++*m_pCount;
        return false;
    }

private:
    QEvent::Type m_type;
    int* m_pCount;
};

const CDialogTemplate kHiddenDialog = {
    WS_POPUP | WS_BORDER, 0, 20, 20, 100, 48, "Hidden", "MS Sans Serif", 8, kTestItems, 3,
};
const CDialogTemplate kCaptionedDialog = {
    WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 20, 20, 100, 48, "Boxed", "MS Sans Serif", 8, kTestItems, 3,
};

class HostWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TestView::CreateIndirect(m_a, &Template()));
        ASSERT_TRUE(TestView::CreateIndirect(m_b, &Template()));
        m_host = HostWidget();
        ASSERT_NE(m_host, nullptr);
    }

    void TearDown() override
    {
        AfxGetApp()->m_pMainWnd = nullptr;
        m_a.DestroyWindow();
        m_b.DestroyWindow();
        // The areas' widgets go later, and the host after its last area.
        for (int round = 0; round < 2; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(HostWidget(), nullptr);
    }

    virtual const CDialogTemplate& Template() const { return kTestDialog; }

    static CRect WindowRect(const CWnd& w)
    {
        CRect r;
        w.GetWindowRect(&r);
        return r;
    }

    static QRect Q(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

    CRecordingDlg m_a;
    CRecordingDlg m_b;
    QWidget* m_host = nullptr;
};

struct PlacementCase
{
    const char* name;
    CRect a;
    CRect b;
};

class HostPlacementTest : public HostWindowTest, public ::testing::WithParamInterface<PlacementCase>
{
};

// The host is the areas' bounding box, each area at its place inside it,
// and each window reads back the rectangle it was moved to.
TEST_P(HostPlacementTest, HostIsTheBoundingBoxAndWindowsKeepTheirScreenRectangles)
{
    const PlacementCase& c = GetParam();
    m_a.MoveWindow(&c.a);
    m_b.MoveWindow(&c.b);
    EXPECT_EQ(WindowRect(m_a), c.a);
    EXPECT_EQ(WindowRect(m_b), c.b);
    PumpWaitingMessages();
    const QRect box = Q(c.a) | Q(c.b);
    EXPECT_EQ(m_host->geometry(), box);
    EXPECT_EQ(m_host->minimumSize(), box.size());
    EXPECT_EQ(m_host->maximumSize(), box.size());
    const QRegion shape = QRegion(Q(c.a).translated(-box.topLeft())) + Q(c.b).translated(-box.topLeft());
    EXPECT_EQ(m_host->mask(), shape);
}

INSTANTIATE_TEST_SUITE_P(
    Places, HostPlacementTest,
    ::testing::Values(PlacementCase{"apart", CRect(100, 100, 150, 140), CRect(200, 150, 230, 170)},
                      PlacementCase{"overlapping", CRect(10, 10, 110, 60), CRect(50, 40, 80, 90)},
                      PlacementCase{"left_of_the_screen", CRect(-40, -30, 10, 10), CRect(5, 5, 25, 15)},
                      PlacementCase{"one_pixel_each", CRect(0, 0, 1, 1), CRect(300, 200, 301, 201)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// A drag of the whole group (the game moves every window by the same way)
// moves the host once, after the handler, and leaves the areas where they
// stand inside it; a layout that grows one window grows the host around it.
TEST_F(HostWindowTest, MovingEveryWindowMovesTheHostOnceAndGrowingOneGrowsIt)
{
    m_a.MoveWindow(100, 100, 50, 40);
    m_b.MoveWindow(160, 100, 20, 40);
    PumpWaitingMessages();
    const QPoint aInside = m_a.m_hWnd->frame->pos();
    const QPoint bInside = m_b.m_hWnd->frame->pos();
    int nMoves = 0;
    CEventCounter counter(m_host->windowHandle(), QEvent::Move, &nMoves);
    m_a.MoveWindow(115, 93, 50, 40);
    m_b.MoveWindow(175, 93, 20, 40);
    EXPECT_EQ(WindowRect(m_a), CRect(115, 93, 165, 133));
    PumpWaitingMessages();
    EXPECT_EQ(nMoves, 1);
    EXPECT_EQ(m_host->geometry(), QRect(115, 93, 80, 40));
    EXPECT_EQ(m_a.m_hWnd->frame->pos(), aInside);
    EXPECT_EQ(m_b.m_hWnd->frame->pos(), bInside);

    m_b.MoveWindow(175, 93, 60, 90);
    PumpWaitingMessages();
    EXPECT_EQ(m_host->geometry(), QRect(115, 93, 120, 90));
    EXPECT_EQ(WindowRect(m_a), CRect(115, 93, 165, 133));
}

struct GrowthCase
{
    const char* name;
    QPoint corner; // where the grown box's bottom-right corner would be, from the screen's
    QPoint shift;  // the way every window moves in
};

class HostGrowthTest : public HostWindowTest, public ::testing::WithParamInterface<GrowthCase>
{
};

// A window that grows past its monitor's edge moves in by the least that
// keeps it whole, every window with it; one that still fits keeps its place.
TEST_P(HostGrowthTest, AGrownWindowStaysWholeOnItsMonitor)
{
    const GrowthCase& c = GetParam();
    const QRect room = m_host->screen()->availableGeometry();
    const QPoint grownEnd = room.bottomRight() + QPoint(1, 1) + c.corner;
    const QRect a(grownEnd - QPoint(200, 150), QSize(50, 40));
    m_a.MoveWindow(a.x(), a.y(), 50, 40);
    m_b.MoveWindow(a.x() + 60, a.y(), 20, 40);
    PumpWaitingMessages();
    ASSERT_TRUE(m_host->isVisible());

    m_b.MoveWindow(a.x() + 60, a.y(), 140, 150);
    PumpWaitingMessages();
    EXPECT_EQ(Q(WindowRect(m_a)), a.translated(c.shift));
    EXPECT_EQ(m_host->geometry(), QRect(a.topLeft() + c.shift, QSize(200, 150)));
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HostGrowthTest,
    ::testing::Values(GrowthCase{"fits", QPoint(-1, -1), QPoint(0, 0)},
                      GrowthCase{"just_fits", QPoint(0, 0), QPoint(0, 0)},
                      GrowthCase{"past_the_right", QPoint(88, -5), QPoint(-88, 0)},
                      GrowthCase{"past_the_bottom", QPoint(-5, 76), QPoint(0, -76)},
                      GrowthCase{"past_the_corner", QPoint(88, 76), QPoint(-88, -76)}),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

class HostFirstShowTest : public HostWindowTest
{
protected:
    const CDialogTemplate& Template() const override { return kHiddenDialog; }
};

// The host comes on the screen where the game placed its windows, already at
// their box's size.
TEST_F(HostFirstShowTest, HostIsFirstShownWhereTheWindowsWerePlaced)
{
    m_a.MoveWindow(100, 100, 50, 40);
    m_b.MoveWindow(160, 120, 20, 40);
    PumpWaitingMessages();
    EXPECT_TRUE(m_host->isHidden());
    m_a.ShowWindow(SW_SHOW);
    m_b.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    ASSERT_FALSE(m_host->isHidden());
    EXPECT_EQ(m_host->geometry(), QRect(100, 100, 80, 60));
    EXPECT_EQ(WindowRect(m_b), CRect(160, 120, 180, 160));
}

// Where the window system puts the one window on its own (a window
// manager's placement), the game's windows stand with it.
TEST_F(HostWindowTest, AMoveTheGameDidNotAskForTakesItsWindowsAlong)
{
    m_a.MoveWindow(100, 100, 50, 40);
    m_b.MoveWindow(160, 100, 20, 40);
    PumpWaitingMessages();
    // The first report of a place the game did not ask for may be the
    // answer to its own request on the way; the next is the decision.
    m_host->windowHandle()->setPosition(120, 95);
    PumpWaitingMessages();
    m_host->windowHandle()->setPosition(130, 90);
    PumpWaitingMessages();
    EXPECT_EQ(WindowRect(m_a), CRect(130, 90, 180, 130));
    EXPECT_EQ(WindowRect(m_b), CRect(190, 90, 210, 130));
}

// Client coordinates pass through the host like through a window of its own.
TEST_F(HostWindowTest, ClientAreaMapsToTheScreenInsideTheBorder)
{
    m_a.MoveWindow(100, 100, 50, 40);
    m_b.MoveWindow(300, 120, 50, 40);
    CPoint p(3, 4);
    m_b.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(301 + 3, 121 + 4));
    TestView::ScreenToClient(m_b, &p);
    EXPECT_EQ(p, CPoint(3, 4));
}

// A hidden window takes no input and shows nothing, but keeps its place.
TEST_F(HostWindowTest, HiddenWindowLeavesTheShapeNotTheBox)
{
    m_a.MoveWindow(0, 0, 50, 40);
    m_b.MoveWindow(100, 0, 50, 40);
    m_b.ShowWindow(SW_HIDE);
    PumpWaitingMessages();
    EXPECT_EQ(m_host->mask(), QRegion(0, 0, 50, 40));
    EXPECT_EQ(m_host->size(), QSize(150, 40));
    m_b.ShowWindow(SW_SHOW);
    PumpWaitingMessages();
    EXPECT_EQ(m_host->mask(), QRegion(0, 0, 50, 40) + QRegion(100, 0, 50, 40));
}

// A box with a caption stays a window of its own.
TEST_F(HostWindowTest, CaptionedWindowStaysATopLevelWindow)
{
    CRecordingDlg boxed;
    ASSERT_TRUE(TestView::CreateIndirect(boxed, &kCaptionedDialog));
    EXPECT_TRUE(boxed.m_hWnd->frame->isWindow());
    EXPECT_NE(boxed.m_hWnd->frame->parentWidget(), m_host);
    boxed.DestroyWindow();
}

// Closing the one window is a close request to the main window only.
TEST_F(HostWindowTest, CloseRequestGoesToTheMainWindow)
{
    AfxGetApp()->m_pMainWnd = &m_b;
    m_host->close();
    EXPECT_EQ(m_b.Count(WM_CLOSE), 1);
    EXPECT_FALSE(m_a.Saw(WM_CLOSE));
}

// With a box open over the game, closing the one window closes the box too,
// so that its loop returns and the main window's close can end the game.
TEST_F(HostWindowTest, CloseRequestClosesABoxOpenMeanwhile)
{
    AfxGetApp()->m_pMainWnd = &m_b;
    struct CBox : CDialog
    {
        CBox() { m_pTemplate = &kCaptionedDialog; }
    } box;
    bool bLeftOpen = false;
    QTimer::singleShot(0, [&] {
        m_host->close();
        // Ends the box all the same, so that a failure cannot hang the test.
        bLeftOpen = box.m_hWnd && box.m_hWnd->frame->isVisible();
        if (bLeftOpen)
            box.EndDialog(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_FALSE(bLeftOpen);
    EXPECT_EQ(m_b.Count(WM_CLOSE), 1);
}

} // namespace
