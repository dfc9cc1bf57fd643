#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "platform/afx.h"
#include "platform/cluster_scale.h"
#include "platform/x11_geometry.h"

// Where a window stands: one record, read by GetWindowRect and the client
// mappings, written by what the window system reports.

namespace {

using Clock = std::chrono::steady_clock;

const CDialogTemplate kFramed = {
    WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 20, 20, 40, 24, "", "MS Sans Serif", 8, nullptr, 0,
};

// Root-coordinate notifications of a window that asked for a place.
struct CReportCase
{
    const char* what;
    bool bReparented;
    bool bSynthetic;
    QRect reported;
    QRect recorded;   // what the record then says
    bool bNews;       // the report tells the toolkit something new
};

} // namespace

TEST(WindowPlaceTest, GetWindowRectAndClientMappingsFollowMoveWindow)
{
    CDialog dlg;
    ASSERT_TRUE(dlg.CreateIndirect(&kFramed));
    PumpWaitingMessages();
    dlg.MoveWindow(100, 80, 60, 40, TRUE);
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window, CRect(100, 80, 160, 120));
    // The 1-pixel border puts the client area one pixel in.
    CPoint p(0, 0);
    dlg.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(101, 81));
    dlg.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(0, 0));
    dlg.MoveWindow(-30, 500, 60, 40, TRUE);
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(-30, 500));
    p = CPoint(5, 7);
    dlg.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(-24, 508));
    dlg.DestroyWindow();
}

TEST(WindowPlaceTest, ReportsUpdateTheRecordByWhatTheyCanTell)
{
    const QRect asked(60, 65, 200, 160);
    const CReportCase cases[] = {
        {"real, child of the root: root coordinates", false, false, asked, asked, false},
        {"a window manager's synthetic report", true, true, asked, asked, false},
        {"real, inside a frame: only the size", true, false, QRect(0, 0, 200, 160), asked, false},
        {"clamped by the window manager", true, true, QRect(60, 19, 200, 160), QRect(60, 19, 200, 160), true},
        {"resized inside a frame", true, false, QRect(0, 0, 300, 160), QRect(60, 65, 300, 160), true},
    };
    for (const CReportCase& c : cases) {
        CServerPlace place;
        place.bReparented = c.bReparented;
        // Settled: the window manager has shown it where it was asked once.
        ApplyConfigure(place, asked, true, asked, Clock::now());
        NoteAsked(place, asked);
        EXPECT_EQ(ApplyConfigure(place, c.reported, c.bSynthetic, asked, Clock::now()), c.bNews) << c.what;
        QRect recorded;
        ASSERT_TRUE(RecordedPlace(place, Clock::now(), &recorded)) << c.what;
        EXPECT_EQ(recorded, c.recorded) << c.what;
    }
}

// On a 2x screen the toolkit asks for even places only; the program then
// asks for the odd one itself.  A window manager that holds the window back
// from the left edge's side reports the toolkit's top first: that top is
// not where the window will stand.
TEST(WindowPlaceTest, TheToolkitsRoundedRequestIsNotTakenForTheWindowsPlace)
{
    const QRect exact(1028, 49, 16, 246);
    const QRect toolkits(1028, 48, 16, 246);
    const Clock::time_point t0 = Clock::now();
    CServerPlace place;
    place.bReparented = true;
    ApplyConfigure(place, QRect(980, 49, 16, 246), true, QRect(980, 49, 16, 246), t0);
    // The move notes its request, the toolkit asks for its own, and the
    // program asks for the exact one; a window manager holds the window back
    // along x and says so (its first word clears what is still asked).
    NoteAsked(place, exact);
    NoteAsked(place, exact);
    NoteRounded(place, toolkits, exact, t0);
    EXPECT_TRUE(ApplyConfigure(place, QRect(995, 49, 16, 246), true, toolkits, t0));
    // The same again; the report of the exact request of an earlier move
    // comes between, and then, late, those of this move.
    NoteAsked(place, exact);
    NoteAsked(place, exact);
    NoteRounded(place, toolkits, exact, t0);
    QRect recorded;
    for (const QRect& report : {QRect(995, 48, 16, 246), QRect(995, 49, 16, 246), QRect(995, 48, 16, 246)}) {
        ApplyConfigure(place, report, true, exact, t0);
        ASSERT_TRUE(RecordedPlace(place, t0, &recorded));
        EXPECT_EQ(recorded, QRect(995, 49, 16, 246));
    }
    // A second later the toolkit's top is a window manager's word again.
    NoteRounded(place, toolkits, exact, t0);
    ApplyConfigure(place, QRect(995, 48, 16, 246), true, exact, t0 + std::chrono::seconds(2));
    ASSERT_TRUE(RecordedPlace(place, t0 + std::chrono::seconds(2), &recorded));
    EXPECT_EQ(recorded, QRect(995, 48, 16, 246));
}

TEST(WindowPlaceTest, AnsweredRequestsAreNoNewsAndEarlierOnesAreDropped)
{
    CServerPlace place;
    const QRect first(10, 10, 16, 200), second(12, 11, 16, 200), third(14, 12, 16, 200);
    for (const QRect& r : {first, second, third})
        NoteAsked(place, r);
    // The toolkit believes the last request; the server answers the first.
    EXPECT_FALSE(ApplyConfigure(place, first, false, third, Clock::now()));
    EXPECT_EQ(place.asked.size(), 2u);
    EXPECT_FALSE(ApplyConfigure(place, third, false, third, Clock::now()));
    EXPECT_TRUE(place.asked.empty());
    EXPECT_EQ(place.native, third);
}

TEST(WindowPlaceTest, AFirstReportAwayFromTheRequestIsHeldUntilConfirmedOrOld)
{
    const QRect asked(60, 65, 200, 160), corner(0, 0, 200, 160);
    const Clock::time_point t0 = Clock::now();
    QRect recorded;

    // A frame made at the corner and moved a moment later: never read.
    CServerPlace place;
    EXPECT_FALSE(ApplyConfigure(place, corner, true, asked, t0));
    EXPECT_FALSE(RecordedPlace(place, t0 + std::chrono::milliseconds(3), &recorded));
    EXPECT_FALSE(ApplyConfigure(place, asked, true, asked, t0 + std::chrono::milliseconds(3)));
    ASSERT_TRUE(RecordedPlace(place, t0 + kSettleTime * 2, &recorded));
    EXPECT_EQ(recorded, asked);

    // A window manager that keeps the window elsewhere is believed in time.
    CServerPlace elsewhere;
    ApplyConfigure(elsewhere, corner, true, asked, t0);
    ASSERT_TRUE(RecordedPlace(elsewhere, t0 + kSettleTime, &recorded));
    EXPECT_EQ(recorded, corner);
}

TEST(WindowPlaceTest, AWindowPlacedElsewhereAtItsMappingIsAskedAgainOnce)
{
    // i3 frames a new window 2 pixels right and 18 down of where it was asked.
    const QRect asked(60, 65, 200, 160), framed = asked.translated(2, 18);
    QRect again;

    CServerPlace place;
    NoteAsked(place, asked);
    place.bReparented = true;
    // A real report from inside the frame tells no place.
    EXPECT_FALSE(AskAgainAtFirstPlacement(place, QRect(0, 0, 200, 160), false, &again));
    ASSERT_TRUE(AskAgainAtFirstPlacement(place, framed, true, &again));
    EXPECT_EQ(again, asked);
    // Later reports are the window manager's answers: never asked again.
    EXPECT_FALSE(AskAgainAtFirstPlacement(place, framed, true, &again));

    // Placed where asked, or never asked: nothing to ask.
    CServerPlace exact;
    NoteAsked(exact, asked);
    exact.bReparented = true;
    EXPECT_FALSE(AskAgainAtFirstPlacement(exact, asked, true, &again));
    CServerPlace unasked;
    unasked.bReparented = true;
    EXPECT_FALSE(AskAgainAtFirstPlacement(unasked, framed, true, &again));
}

// The server may report the program's own request before the window
// manager frames the window (i3, now and then): the framing is still asked
// against, and held until the answer, so the window never counts as
// standing where i3 first put it.
TEST(WindowPlaceTest, ARequestReportedBeforeTheFramingIsStillAskedAgain)
{
    const QRect asked(60, 65, 200, 160), framed = asked.translated(2, 18);
    const Clock::time_point t0 = Clock::now();
    CServerPlace place;
    NoteAsked(place, asked);
    EXPECT_FALSE(ApplyConfigure(place, asked, false, asked, t0));
    place.bReparented = true;

    QRect again;
    ASSERT_TRUE(AskAgainAtFirstPlacement(place, framed, true, &again));
    EXPECT_EQ(again, asked);
    EXPECT_FALSE(ApplyConfigure(place, framed, true, asked, t0));
    QRect recorded;
    ASSERT_TRUE(RecordedPlace(place, t0, &recorded));
    EXPECT_EQ(recorded, asked);
    // The answer puts it back: nothing new for the toolkit, and it stays.
    EXPECT_FALSE(ApplyConfigure(place, asked, true, asked, t0));
    ASSERT_TRUE(RecordedPlace(place, t0 + kSettleTime, &recorded));
    EXPECT_EQ(recorded, asked);
}

TEST(WindowPlaceTest, ScalingIsAroundTheScreensOrigin)
{
    // A second monitor at 2x whose left edge is at 1024 in both kinds of pixels.
    const QPoint origin(1024, 0);
    const QRect native(1144, 60, 400, 320);
    const QRect logical = NativeToLogical(native, origin, 2.0);
    EXPECT_EQ(logical, QRect(1084, 30, 200, 160));
    EXPECT_EQ(LogicalToNative(logical, origin, 2.0), native);
    // One screen at the origin: the same as dividing.
    EXPECT_EQ(NativeToLogical(QRect(120, 130, 400, 320), QPoint(), 2.0), QRect(60, 65, 200, 160));
}

namespace {

class CMoveRecordingDlg : public CDialog
{
public:
    std::vector<CPoint> m_moves;

protected:
    void OnMove(int x, int y) override { m_moves.emplace_back(x, y); }
};

} // namespace

TEST(WindowPlaceTest, AMoveTellsTheWindowWhereItsClientAreaNowStands)
{
    CMoveRecordingDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(&kFramed));
    PumpWaitingMessages();
    dlg.m_moves.clear();
    dlg.MoveWindow(100, 80, 60, 40, TRUE);
    ASSERT_FALSE(dlg.m_moves.empty());
    EXPECT_EQ(dlg.m_moves.back(), CPoint(101, 81)); // inside the 1-pixel border
    dlg.m_moves.clear();
    dlg.MoveWindow(-30, 500, 60, 40, TRUE);
    ASSERT_EQ(dlg.m_moves.size(), 1u);
    EXPECT_EQ(dlg.m_moves.back(), CPoint(-29, 501));
    // Only a new size: whatever is said, the place is the same.
    dlg.m_moves.clear();
    dlg.MoveWindow(-30, 500, 80, 50, TRUE);
    for (const CPoint& p : dlg.m_moves)
        EXPECT_EQ(p, CPoint(-29, 501));
    dlg.DestroyWindow();
}
