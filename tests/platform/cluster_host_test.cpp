#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegion>
#include <QWidget>

#include "platform/afx.h"
#include "platform/cluster_host.h"
#include "platform/qt_window.h"
#include "test_windows.h"

// The one-window form: captionless top-level windows become areas of one
// host window, and the game keeps seeing screen coordinates.
namespace {

const CDialogTemplate kHiddenDialog = {
    WS_POPUP | WS_BORDER, 0, 20, 20, 100, 48, "Hidden", "MS Sans Serif", 8, kTestItems, 3,
};
const CDialogTemplate kCaptionedDialog = {
    WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 20, 20, 100, 48, "Boxed", "MS Sans Serif", 8, kTestItems, 3,
};

class ClusterHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetClusterFormActive(true);
        ASSERT_TRUE(m_a.CreateIndirect(&Template()));
        ASSERT_TRUE(m_b.CreateIndirect(&Template()));
        m_host = ClusterHostWidget();
        ASSERT_NE(m_host, nullptr);
    }

    void TearDown() override
    {
        SetClusterFormActive(false);
        AfxGetApp()->m_pMainWnd = nullptr;
        m_a.DestroyWindow();
        m_b.DestroyWindow();
        // The areas' widgets go later, and the host after its last area.
        for (int round = 0; round < 2; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ClusterHostWidget(), nullptr);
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

class ClusterPlacementTest : public ClusterHostTest, public ::testing::WithParamInterface<PlacementCase>
{
};

// The host is the areas' bounding box, each area at its place inside it,
// and each window reads back the rectangle it was moved to.
TEST_P(ClusterPlacementTest, HostIsTheBoundingBoxAndWindowsKeepTheirScreenRectangles)
{
    const PlacementCase& c = GetParam();
    m_a.MoveWindow(&c.a);
    m_b.MoveWindow(&c.b);
    EXPECT_EQ(WindowRect(m_a), c.a);
    EXPECT_EQ(WindowRect(m_b), c.b);
    const QRect box = Q(c.a) | Q(c.b);
    EXPECT_EQ(m_host->geometry(), box);
    EXPECT_EQ(m_host->minimumSize(), box.size());
    EXPECT_EQ(m_host->maximumSize(), box.size());
    const QRegion shape = QRegion(Q(c.a).translated(-box.topLeft())) + Q(c.b).translated(-box.topLeft());
    EXPECT_EQ(m_host->mask(), shape);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ClusterPlacementTest,
    ::testing::Values(PlacementCase{"apart", CRect(100, 100, 150, 140), CRect(200, 150, 230, 170)},
                      PlacementCase{"overlapping", CRect(10, 10, 110, 60), CRect(50, 40, 80, 90)},
                      PlacementCase{"left_of_the_screen", CRect(-40, -30, 10, 10), CRect(5, 5, 25, 15)},
                      PlacementCase{"one_pixel_each", CRect(0, 0, 1, 1), CRect(300, 200, 301, 201)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// A drag of the whole group (the game moves every window by the same way)
// moves the host and leaves the areas where they stand inside it; a layout
// that grows one window grows the host around it.
TEST_F(ClusterHostTest, MovingEveryWindowMovesTheHostAndGrowingOneGrowsIt)
{
    m_a.MoveWindow(100, 100, 50, 40);
    m_b.MoveWindow(160, 100, 20, 40);
    const QPoint aInside = m_a.m_hWnd->frame->pos();
    const QPoint bInside = m_b.m_hWnd->frame->pos();
    m_a.MoveWindow(115, 93, 50, 40);
    m_b.MoveWindow(175, 93, 20, 40);
    EXPECT_EQ(m_host->geometry(), QRect(115, 93, 80, 40));
    EXPECT_EQ(m_a.m_hWnd->frame->pos(), aInside);
    EXPECT_EQ(m_b.m_hWnd->frame->pos(), bInside);

    m_b.MoveWindow(175, 93, 60, 90);
    EXPECT_EQ(m_host->geometry(), QRect(115, 93, 120, 90));
    EXPECT_EQ(WindowRect(m_a), CRect(115, 93, 165, 133));
}

class ClusterFirstShowTest : public ClusterHostTest
{
protected:
    const CDialogTemplate& Template() const override { return kHiddenDialog; }
};

// Until it is first shown the host asks the window system for a size only,
// so that a compositor puts the one window where it puts new windows (clear
// of its panels) rather than at the layout's corner.  The windows read back
// the places the game gave them meanwhile, and stand the same way around
// wherever the host was put; later moves are the game's again.
TEST_F(ClusterFirstShowTest, HostAsksNoPlaceBeforeItsFirstShow)
{
    m_a.MoveWindow(100, 100, 50, 40);
    m_b.MoveWindow(160, 120, 20, 40);
    EXPECT_EQ(WindowRect(m_a), CRect(100, 100, 150, 140));
    EXPECT_EQ(WindowRect(m_b), CRect(160, 120, 180, 160));
    EXPECT_TRUE(m_host->isHidden());

    m_a.ShowWindow(SW_SHOW);
    m_b.ShowWindow(SW_SHOW);
    ASSERT_FALSE(m_host->isHidden());
    EXPECT_FALSE(m_host->testAttribute(Qt::WA_Moved));
    EXPECT_EQ(m_host->size(), QSize(80, 60));
    const QPoint at = m_host->geometry().topLeft();
    EXPECT_EQ(WindowRect(m_a), CRect(at.x(), at.y(), at.x() + 50, at.y() + 40));
    EXPECT_EQ(WindowRect(m_b), CRect(at.x() + 60, at.y() + 20, at.x() + 80, at.y() + 60));

    m_a.MoveWindow(at.x() + 7, at.y() + 5, 50, 40);
    m_b.MoveWindow(at.x() + 67, at.y() + 25, 20, 40);
    EXPECT_EQ(m_host->geometry(), QRect(at + QPoint(7, 5), QSize(80, 60)));
}

// Client coordinates pass through the host like through a window of its own.
TEST_F(ClusterHostTest, ClientAreaMapsToTheScreenInsideTheBorder)
{
    m_a.MoveWindow(100, 100, 50, 40);
    m_b.MoveWindow(300, 120, 50, 40);
    CPoint p(3, 4);
    m_b.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(301 + 3, 121 + 4));
    m_b.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(3, 4));
}

// A hidden window takes no input and shows nothing, but keeps its place.
TEST_F(ClusterHostTest, HiddenWindowLeavesTheShapeNotTheBox)
{
    m_a.MoveWindow(0, 0, 50, 40);
    m_b.MoveWindow(100, 0, 50, 40);
    m_b.ShowWindow(SW_HIDE);
    EXPECT_EQ(m_host->mask(), QRegion(0, 0, 50, 40));
    EXPECT_EQ(m_host->size(), QSize(150, 40));
    m_b.ShowWindow(SW_SHOW);
    EXPECT_EQ(m_host->mask(), QRegion(0, 0, 50, 40) + QRegion(100, 0, 50, 40));
}

// A box with a caption stays a window of its own.
TEST_F(ClusterHostTest, CaptionedWindowStaysATopLevelWindow)
{
    CRecordingDlg boxed;
    ASSERT_TRUE(boxed.CreateIndirect(&kCaptionedDialog));
    EXPECT_TRUE(boxed.m_hWnd->frame->isWindow());
    EXPECT_NE(boxed.m_hWnd->frame->parentWidget(), m_host);
    boxed.DestroyWindow();
}

// Closing the one window is a close request to the main window only.
TEST_F(ClusterHostTest, CloseRequestGoesToTheMainWindow)
{
    AfxGetApp()->m_pMainWnd = &m_b;
    m_host->close();
    EXPECT_EQ(m_b.Count(WM_CLOSE), 1);
    EXPECT_FALSE(m_a.Saw(WM_CLOSE));
}

} // namespace
