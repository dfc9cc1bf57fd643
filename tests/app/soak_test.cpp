// A long random game on the real main window: clicks anywhere, menus,
// layouts, Mix, About, timer ticks and strip drags, with the board's rules
// checked after every event.  VEXMO_SOAK_SEED replays a run (the seed is
// printed), VEXMO_SOAK_EVENTS sets its length.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <sstream>

#include "board_invariants.h"
#include "main_dlg_fixture.h"
#include "platform/menu.h"
#include "soak_random.h"

namespace {

constexpr int kDefaultEvents = 30000;
constexpr size_t kHistory = 12;

// The same events every run unless asked: VEXMO_SOAK_SEED for this test,
// VEXMO_TEST_SEED for every seeded test at once.
constexpr std::uint64_t kDefaultSeed = 19;

std::uint64_t SeedFromEnvironment()
{
    for (const char* name : {"VEXMO_SOAK_SEED", "VEXMO_TEST_SEED"})
        if (const char* text = std::getenv(name); text && *text)
            return std::strtoull(text, nullptr, 0);
    return kDefaultSeed;
}

int EventsFromEnvironment()
{
    const char* text = std::getenv("VEXMO_SOAK_EVENTS");
    return text ? std::atoi(text) : kDefaultEvents;
}

// The suite spreads the run over the cores: with VEXMO_SOAK_PART=k/n this
// is part k of n, which plays a share of the events from a seed of its own
// (the seed plus k - 1), so the parts together play as many as one run.
void ApplyPartFromEnvironment(std::uint64_t* pSeed, int* pCount)
{
    const char* text = std::getenv("VEXMO_SOAK_PART");
    int k = 0, n = 0;
    if (!text || std::sscanf(text, "%d/%d", &k, &n) != 2 || n < 1 || k < 1 || k > n)
        return;
    *pSeed += static_cast<std::uint64_t>(k - 1);
    *pCount /= n;
}

LPARAM PointParam(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// Every command id the menu offers, submenus included.
void CollectCommands(const CMenu& menu, std::vector<UINT>& ids)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (const CMenu* sub = menu.GetSubMenu(i))
            CollectCommands(*sub, ids);
        else if (UINT id = menu.GetMenuItemID(i))
            ids.push_back(id);
    }
}

class SoakTest : public MainDlgTest
{
protected:
    // What an event may do to the move counter.
    enum class Effect { None, Click, Shuffle, ClicksAndShuffles };

    struct Event
    {
        const char* name;
        int weight;
        Effect (SoakTest::*play)();
    };

    void SetUp() override
    {
        MainDlgTest::SetUp();
        // The pause is the look at the solved board of a layout just built.
        m_onPause = [this] { m_solved = TakeSolvedPicture(Picture()); };
        SetMenuTrackHook([this](const CMenu& menu, int, int) { return ChooseFromMenu(menu); });
        WatchForAboutBox();
    }

    // ---- the events ------------------------------------------------------

    UINT LayoutCount() const { return static_cast<UINT>(m_pDlg->m_levels.m_nCount); }

    // Anywhere: mostly on the board, often on a cell border, sometimes far
    // outside or at the extremes a 16-bit coordinate can carry.
    CPoint AnyPoint()
    {
        const int w = Picture().m_nWidth, h = Picture().m_nHeight;
        switch (m_random.Below(4)) {
        case 0: return CPoint(m_random.Between(-32768, 32767), m_random.Between(-32768, 32767));
        case 1: return CPoint(m_random.Between(-2, w / 50) * 50 + m_random.Between(-1, 1),
                              m_random.Between(-2, h / 40) * 40 + m_random.Between(-1, 1));
        default: return CPoint(m_random.Between(-60, w + 60), m_random.Between(-60, h + 60));
        }
    }

    Effect ClickAnywhere()
    {
        const CPoint p = AnyPoint();
        m_log << " at " << p.x << "," << p.y;
        ClickAt(p.x, p.y);
        return Effect::Click;
    }

    // A tile next to a hole, so the board really moves and now and then
    // comes back in order.
    Effect ClickMovableTile()
    {
        const CBoard& board = m_pDlg->m_board;
        std::vector<CPoint> candidates;
        for (int row = 0; row < board.m_tiles.m_nHeight; ++row)
            for (int col = 0; col < board.m_tiles.m_nWidth; ++col)
                if ((board.m_tiles[row][col].m_nFlags & TILE_MOVABLE) &&
                    !(board.FindHole(col, row) == CVec2(col, row)))
                    candidates.emplace_back(col, row);
        if (candidates.empty())
            return Effect::None;
        const CPoint cell = candidates[m_random.Below(static_cast<int>(candidates.size()))];
        m_log << " cell " << cell.x << "," << cell.y;
        ClickAt(cell.x * 50 + m_random.Below(50), cell.y * 40 + m_random.Below(40));
        // Such a click always moves: the tile leaves a hole behind and counts.
        EXPECT_TRUE(board.m_tiles[cell.y][cell.x].m_nFlags & TILE_HOLE) << "the tile did not move";
        EXPECT_EQ(board.m_nMoves, m_movesBefore + 1);
        return Effect::Click;
    }

    // A click that reaches the window while a slide is half done: it must
    // not start a second slide, and the first one still ends.
    Effect ClickDuringSlide()
    {
        const CPoint start = AnyPoint(), second = AnyPoint();
        m_log << " at " << start.x << "," << start.y << " then " << second.x << "," << second.y;
        m_pDlg->m_board.Click(start.x, start.y, true);
        const int steps = m_random.Below(10);
        for (int i = 0; i < steps; ++i)
            m_pDlg->m_board.StepSlide();
        ClickAt(second.x, second.y);
        return Effect::Click;
    }

    // Fast play: clicks, menus, Mix and layouts queue up while the game is
    // busy (a menu opened mid-shuffle, a click during a selection's pause)
    // and run one after the other.
    Effect QueuedBurst()
    {
        const int n = m_random.Between(2, 8);
        int clicks = 0;
        bool mayShuffle = false;
        for (int i = 0; i < n; ++i) {
            const int kind = m_random.Below(10);
            if (kind < 7) {
                const CPoint p = AnyPoint();
                m_log << " click " << p.x << "," << p.y;
                m_pDlg->PostMessage(WM_LBUTTONDOWN, 0, PointParam(p.x, p.y));
                ++clicks;
            } else if (kind == 7) {
                const CPoint p = AnyPoint();
                m_log << " menu " << p.x << "," << p.y;
                m_pDlg->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pDlg->m_hWnd), PointParam(p.x, p.y));
                mayShuffle = true;
            } else {
                const UINT id = kind == 8 ? ID_MIX : ID_LEVEL_FIRST + m_random.Below(LayoutCount());
                m_log << " command " << id;
                m_pDlg->PostMessage(WM_COMMAND, id, 0);
                mayShuffle = true;
            }
        }
        m_clicksAllowed = clicks;
        // A menu's own choice is posted in turn, so the queue may need a
        // second pass.
        PumpWaitingMessages();
        PumpWaitingMessages();
        return mayShuffle ? Effect::ClicksAndShuffles : Effect::Click;
    }

    Effect RightClick()
    {
        CPoint p = m_random.OneIn(8) ? CPoint(-1, -1) : AnyPoint();
        m_log << " at " << p.x << "," << p.y;
        m_pDlg->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pDlg->m_hWnd), PointParam(p.x, p.y));
        return PlayMenuChoice();
    }

    Effect PanelMenuButton()
    {
        m_pDlg->m_panel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MENU, BN_CLICKED), 0);
        return PlayMenuChoice();
    }

    // The posted choice runs in the next pump, as it would after the menu
    // closed.
    Effect PlayMenuChoice()
    {
        const int closed = m_aboutBoxesClosed;
        PumpWaitingMessages();
        EXPECT_EQ(m_aboutBoxesClosed - closed, m_menuChoice == ID_APP_ABOUT ? 1 : 0);
        const bool shuffles = m_menuChoice == ID_MIX ||
                              (m_menuChoice >= ID_LEVEL_FIRST && m_menuChoice < ID_LEVEL_FIRST + LayoutCount());
        return shuffles ? Effect::Shuffle : Effect::None;
    }

    Effect SelectLayout()
    {
        // One step past each end of the list selects nothing.
        const UINT id = ID_LEVEL_FIRST - 1 + m_random.Below(LayoutCount() + 2);
        m_log << " command " << id;
        m_pDlg->SendMessage(WM_COMMAND, id, 0);
        return Effect::Shuffle;
    }

    Effect Mix()
    {
        m_pDlg->SendMessage(WM_COMMAND, ID_MIX, 0);
        return Effect::Shuffle;
    }

    Effect About()
    {
        const int closed = m_aboutBoxesClosed;
        m_pDlg->SendMessage(WM_COMMAND, ID_APP_ABOUT, 0);
        EXPECT_EQ(m_aboutBoxesClosed - closed, 1) << "About did not open and close once";
        return Effect::None;
    }

    Effect IgnoredMessage()
    {
        EXPECT_EQ(m_pDlg->SendMessage(1124, static_cast<WPARAM>(m_random.Next()), 0), 0);
        return Effect::None;
    }

    Effect StartupTimerTick()
    {
        m_pDlg->SendMessage(WM_TIMER, CMainDlg::TIMER_STARTUP, 0);
        return Effect::None;
    }

    Effect MarqueeTick()
    {
        m_pDlg->m_panel.SendMessage(WM_TIMER, CPanelDlg::TIMER_MARQUEE, 0);
        return Effect::None;
    }

    Effect Escape()
    {
        m_pDlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
        return Effect::None;
    }

    CStripDlg& AnyStrip() { return m_pDlg->m_pStrips[m_random.Below(CMainDlg::STRIP_COUNT)]; }

    // Strip points stay near the strip, as a hand on a mouse would; the
    // group then wanders like a window being dragged about.
    LPARAM StripPoint() { return PointParam(m_random.Between(-200, 200), m_random.Between(-200, 200)); }

    Effect StripPress()
    {
        AnyStrip().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, StripPoint());
        return Effect::None;
    }

    Effect StripMove()
    {
        AnyStrip().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, StripPoint());
        return Effect::None;
    }

    Effect StripRelease()
    {
        AnyStrip().SendMessage(WM_LBUTTONUP, 0, StripPoint());
        return Effect::None;
    }

    Effect StripLosesFocus()
    {
        AnyStrip().SendMessage(WM_KILLFOCUS, 0, 0);
        return Effect::None;
    }

    Effect WaitingMessages()
    {
        PumpWaitingMessages();
        return Effect::None;
    }

    // ---- menus and About -------------------------------------------------

    UINT ChooseFromMenu(const CMenu& menu)
    {
        std::vector<UINT> ids{0};  // 0: dismissed
        CollectCommands(menu, ids);
        // Exit ends the game; the end-to-end test plays that one.
        ids.erase(std::remove(ids.begin(), ids.end(), static_cast<UINT>(ID_APP_EXIT)), ids.end());
        m_menuChoice = ids[m_random.Below(static_cast<int>(ids.size()))];
        m_log << " (menu chose " << m_menuChoice << ")";
        return m_menuChoice;
    }

    static QWidget* OpenAboutBox()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "About Vexmo")
                return w;
        return nullptr;
    }

    // The box is modal and runs its own loop, where this watcher's ticks
    // still arrive: any box it finds open gets a click, which closes it.
    // It looks at every turn of a loop, so no box waits for a real period.
    void WatchForAboutBox()
    {
        m_aboutWatcher.setInterval(0);
        QObject::connect(&m_aboutWatcher, &QTimer::timeout, [this] {
            if (QWidget* box = OpenAboutBox()) {
                ++m_aboutBoxesClosed;
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(box->width() / 2, box->height() / 2));
            }
        });
        m_aboutWatcher.start();
    }

    // ---- the rules -------------------------------------------------------

    const CLevel* ShownLevel()
    {
        const CString name = PanelText(IDC_NAME);
        for (int i = 0; i < m_pDlg->m_levels.m_nCount; ++i)
            if (name == m_pDlg->m_levels[i].m_name.c_str())
                return &m_pDlg->m_levels[i];
        return nullptr;
    }

    // Where each window of the group sits relative to the board window.
    std::vector<CPoint> GroupOffsets()
    {
        CRect main;
        m_pDlg->GetWindowRect(&main);
        std::vector<CPoint> offsets;
        for (CWindowGroup* node = &g_windowGroup; node && node->m_pWnd; node = node->m_pNext) {
            CRect r;
            node->m_pWnd->GetWindowRect(&r);
            offsets.emplace_back(r.left - main.left, r.top - main.top);
        }
        return offsets;
    }

    std::string BrokenRule(Effect effect)
    {
        const CLevel* level = ShownLevel();
        if (!level)
            return "the panel names no layout";
        std::string broken = CheckBoardAtRest(m_pDlg->m_board, *level, m_solved);
        if (!broken.empty())
            return broken;
        // The counter only goes down to 0, at a shuffle or a selection, and
        // goes up by at most one a click.
        const bool clicks = effect == Effect::Click || effect == Effect::ClicksAndShuffles;
        const bool shuffles = effect == Effect::Shuffle || effect == Effect::ClicksAndShuffles;
        const int moves = m_pDlg->m_board.m_nMoves;
        const int most = m_movesBefore + (clicks ? m_clicksAllowed : 0);
        const bool reset = shuffles && moves <= (clicks ? m_clicksAllowed : 0);
        if (!reset && (moves < m_movesBefore || moves > most))
            return "the counter went from " + std::to_string(m_movesBefore) + " to " + std::to_string(moves);
        if (std::string(PanelText(IDC_MOVES)) != std::to_string(moves))
            return "the panel shows " + std::string(PanelText(IDC_MOVES)) + " moves";
        if (m_pDlg->m_panel.m_display.IsWindowVisible() != m_pDlg->m_board.IsSolved())
            return "the marquee shows while the board is not in order, or the other way round";
        // Only a layout selection lays the windows out anew.
        const std::vector<CPoint> offsets = GroupOffsets();
        if (!shuffles && offsets != m_offsets)
            return "the windows of the group moved apart";
        m_offsets = offsets;
        return {};
    }

    const std::vector<Event>& Events()
    {
        static const std::vector<Event> events = {
            {"click anywhere", 30, &SoakTest::ClickAnywhere},
            {"click a movable tile", 30, &SoakTest::ClickMovableTile},
            {"click during a slide", 3, &SoakTest::ClickDuringSlide},
            {"queued burst", 3, &SoakTest::QueuedBurst},
            {"right click", 3, &SoakTest::RightClick},
            {"panel Menu button", 2, &SoakTest::PanelMenuButton},
            {"layout command", 2, &SoakTest::SelectLayout},
            {"Mix", 2, &SoakTest::Mix},
            {"About", 1, &SoakTest::About},
            {"message 1124", 2, &SoakTest::IgnoredMessage},
            {"start-up timer tick", 3, &SoakTest::StartupTimerTick},
            {"marquee timer tick", 3, &SoakTest::MarqueeTick},
            {"Escape", 1, &SoakTest::Escape},
            {"strip press", 4, &SoakTest::StripPress},
            {"strip move", 6, &SoakTest::StripMove},
            {"strip release", 4, &SoakTest::StripRelease},
            {"strip loses focus", 2, &SoakTest::StripLosesFocus},
            {"waiting messages", 3, &SoakTest::WaitingMessages},
        };
        return events;
    }

    const Event& PickEvent()
    {
        int total = 0;
        for (const Event& e : Events())
            total += e.weight;
        int pick = m_random.Below(total);
        for (const Event& e : Events()) {
            if (pick < e.weight)
                return e;
            pick -= e.weight;
        }
        return Events().back();
    }

    CSoakRandom m_random{0};
    std::ostringstream m_log;
    UINT m_menuChoice = 0;
    QTimer m_aboutWatcher;
    int m_aboutBoxesClosed = 0;
    int m_movesBefore = 0;
    int m_clicksAllowed = 1;
    std::vector<CPoint> m_offsets;
    CSolvedPicture m_solved;
};

TEST_F(SoakTest, RandomPlayKeepsEveryRule)
{
    std::uint64_t seed = SeedFromEnvironment();
    int count = EventsFromEnvironment();
    ApplyPartFromEnvironment(&seed, &count);
    std::cout << "soak: seed " << seed << ", " << count << " events\n"
              << "replay: VEXMO_SOAK_SEED=" << seed << " VEXMO_SOAK_EVENTS=" << count << std::endl;
    m_random = CSoakRandom(seed);
    StartUp();
    m_offsets = GroupOffsets();

    std::deque<std::string> history;
    std::map<std::string, int> played;
    long checks = 0, moves = 0, solved = 0;
    for (int i = 0; i < count; ++i) {
        const Event& event = PickEvent();
        m_log.str("");
        m_log << i << ": " << event.name;
        m_movesBefore = m_pDlg->m_board.m_nMoves;
        m_clicksAllowed = 1;
        const Effect effect = (this->*event.play)();
        ++played[event.name];
        history.push_back(m_log.str());
        if (history.size() > kHistory)
            history.pop_front();

        const std::string broken = BrokenRule(effect);
        ++checks;
        if (!broken.empty() || HasFailure()) {
            std::ostringstream last;
            for (const std::string& line : history)
                last << "\n  " << line;
            FAIL() << broken << " after event " << i << " (seed " << seed << ")\nlast events:" << last.str();
        }
        moves += m_pDlg->m_board.m_nMoves > m_movesBefore;
        solved += effect == Effect::Click && m_pDlg->m_board.IsSolved();
    }
    std::cout << "soak: " << count << " events played, " << checks << " rule checks passed, "
              << moves << " moves made, " << solved << " clicks left the board in order\n"
              << "soak: " << m_aboutBoxesClosed << " About boxes opened and closed; events by kind:";
    for (const auto& [name, n] : played)
        std::cout << "\n  " << name << ": " << n;
    std::cout << std::endl;
}

}  // namespace
