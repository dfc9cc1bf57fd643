#include <benchmark/benchmark.h>

#include "bench/gui_game.h"

// What the game's two timers cost once the start-up is over: the main
// window's start-up timer, which then only empties its queue, and the
// panel's marquee timer, which draws a frame while the board is in order.
// Every 200 ms both fall due in one wake.  Each iteration is one wake's
// work: the ticks and whatever they leave for the message loop.

namespace {

void SendTick(CWnd& window, UINT_PTR nId)
{
    window.SendMessage(WM_TIMER, nId, 0);
}

// Runs the benchmark loop over one wake; paints counts the paints of the
// first, untimed wake, and reports them per wake.
template <typename Wake>
void TimeWakes(benchmark::State& state, Wake wake)
{
    {
        CPaintCount count;
        wake();
        PumpWaitingMessages();
        state.counters["paints"] = count.Paints();
    }
    for (auto _ : state) {
        const auto start = CBenchGame::Clock::now();
        wake();
        PumpWaitingMessages();
        state.SetIterationTime(SecondsBetween(start, CBenchGame::Clock::now()));
    }
}

// Shows the marquee as the refresh of a solved board does; false (the
// benchmark marked as failed) when it does not show.
bool ShowMarquee(benchmark::State& state, CPanelDlg& panel, bool bShown)
{
    panel.Update(bShown, 0);
    PumpWaitingMessages();
    if (panel.m_display.IsWindowVisible() != bShown) {
        state.SkipWithError(bShown ? "the marquee is not shown" : "the marquee is shown");
        return false;
    }
    return true;
}

// One tick of the start-up timer after the start-up: nothing to draw.
void BM_IdleStartupTick(benchmark::State& state)
{
    CBenchGame game;
    CMainDlg& dlg = game.Dlg();
    TimeWakes(state, [&dlg] { SendTick(dlg, CMainDlg::TIMER_STARTUP); });
}

// One tick of the panel's timer while the board is out of order: the
// marquee is hidden and nothing is drawn.
void BM_HiddenMarqueeTick(benchmark::State& state)
{
    CBenchGame game;
    CPanelDlg& panel = game.Dlg().m_panel;
    if (!ShowMarquee(state, panel, false))
        return;
    TimeWakes(state, [&panel] { SendTick(panel, CPanelDlg::TIMER_MARQUEE); });
}

// The wake of a solved board: the idle start-up tick and one marquee frame,
// which repaints the marquee and nothing else.
void BM_StartupTickAndMarqueeFrame(benchmark::State& state)
{
    CBenchGame game;
    CMainDlg& dlg = game.Dlg();
    CPanelDlg& panel = dlg.m_panel;
    if (!ShowMarquee(state, panel, true))
        return;
    TimeWakes(state, [&dlg, &panel] {
        SendTick(dlg, CMainDlg::TIMER_STARTUP);
        SendTick(panel, CPanelDlg::TIMER_MARQUEE);
    });
}

} // namespace

BENCHMARK(BM_IdleStartupTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HiddenMarqueeTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartupTickAndMarqueeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
