#include <benchmark/benchmark.h>

#include "bench/gui_game.h"
#include "raster/tile.h"

// Play on the real windows: the Mix command, one slide with its redraws and
// one marquee frame.  Each iteration is timed by hand so that the paints left
// for the message loop can be handled between iterations, outside the time.

namespace {

// The centre of a movable tile beside a hole, and of that hole, in board
// pixels; false when the board has no such pair.
bool FindSlide(const CBoard& board, CPoint& tile, CPoint& hole)
{
    const CMatrix<CTile>& cells = board.m_tiles;
    const int dc[] = {-1, 0, 1, 0};
    const int dr[] = {0, -1, 0, 1};
    for (int r = 0; r < cells.m_nHeight; ++r)
        for (int c = 0; c < cells.m_nWidth; ++c) {
            if (!(cells[r][c].m_nFlags & TILE_HOLE))
                continue;
            for (int k = 0; k < 4; ++k) {
                const int nc = c + dc[k];
                const int nr = r + dr[k];
                if (nc < 0 || nr < 0 || nc >= cells.m_nWidth || nr >= cells.m_nHeight)
                    continue;
                if (!(cells[nr][nc].m_nFlags & TILE_MOVABLE))
                    continue;
                const int w = board.m_nTileWidth;
                const int h = board.m_nTileHeight;
                tile = CPoint(nc * w + w / 2, nr * h + h / 2);
                hole = CPoint(c * w + w / 2, r * h + h / 2);
                return true;
            }
        }
    return false;
}

// The "Mix" command on a freshly selected layout: 100 passes of ten
// attempts, each shown and followed by a panel refresh.
void BM_Mix(benchmark::State& state, const char* name)
{
    CBenchGame game;
    if (!game.StartOn(state, name))
        return;
    {
        CPaintCount count;
        game.Dlg().SendMessage(WM_COMMAND, ID_MIX, 0);
        state.counters["paints"] = count.Paints();
    }
    PumpWaitingMessages();
    for (auto _ : state) {
        const auto start = CBenchGame::Clock::now();
        game.Dlg().SendMessage(WM_COMMAND, ID_MIX, 0);
        state.SetIterationTime(SecondsBetween(start, CBenchGame::Clock::now()));
        PumpWaitingMessages();
    }
}

// One click that slides a tile into the hole: ten frames, each redrawn, then
// the panel.  The next click slides it back.
void BM_Slide(benchmark::State& state, const char* name)
{
    CBenchGame game;
    if (!game.StartOn(state, name))
        return;
    CPoint from;
    CPoint to;
    if (!FindSlide(game.Dlg().m_board, from, to)) {
        state.SkipWithError("no tile beside a hole");
        return;
    }
    {
        CPaintCount count;
        game.Dlg().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        state.counters["paints"] = count.Paints();
    }
    PumpWaitingMessages();
    std::swap(from, to);
    const int movesBefore = game.Dlg().m_board.m_nMoves;
    for (auto _ : state) {
        const auto start = CBenchGame::Clock::now();
        game.Dlg().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        state.SetIterationTime(SecondsBetween(start, CBenchGame::Clock::now()));
        std::swap(from, to);
        PumpWaitingMessages();
    }
    if (game.Dlg().m_board.m_nMoves - movesBefore != static_cast<int>(state.iterations()))
        state.SkipWithError("a click did not move the tile");
}

// One tick of the panel's timer while the marquee shows: the colour band,
// the two words and the redraw.
void BM_MarqueeFrame(benchmark::State& state)
{
    CBenchGame game;
    CPanelDlg& panel = game.Dlg().m_panel;
    panel.Update(true, 0); // the refresh of a solved board shows the marquee
    PumpWaitingMessages();
    if (!panel.m_display.IsWindowVisible()) {
        state.SkipWithError("the marquee is not shown");
        return;
    }
    {
        CPaintCount count;
        panel.SendMessage(WM_TIMER, CPanelDlg::TIMER_MARQUEE, 0);
        state.counters["paints"] = count.Paints();
    }
    PumpWaitingMessages();
    for (auto _ : state) {
        const auto start = CBenchGame::Clock::now();
        panel.SendMessage(WM_TIMER, CPanelDlg::TIMER_MARQUEE, 0);
        state.SetIterationTime(SecondsBetween(start, CBenchGame::Clock::now()));
        PumpWaitingMessages();
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Mix, classic35, "Classic 35")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Mix, obstacle, "Obstacle")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Mix, row, "Row")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Slide, classic35, "Classic 35")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Slide, row, "Row")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarqueeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
