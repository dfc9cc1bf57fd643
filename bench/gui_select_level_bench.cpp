#include <benchmark/benchmark.h>

#include "bench/gui_game.h"

// Layout selections through the menu command, on the real windows.  Each
// iteration is timed by hand: the selection's own work ends where it pauses
// to show the solved board, so the pause hook's time stamp splits it from the
// shuffle that follows.  Paints left for the message loop are handled
// between iterations, outside the time.

namespace {

// Selections of one layout, timed either to the pause (faces, numbers, board
// build, window layout, panel and the first redraw: what the player waits
// for before the solved board is on screen) or to the end of the shuffle of
// 100 shown passes that follows it.
void TimeSelections(benchmark::State& state, const char* name, bool bWithMix)
{
    CBenchGame game;
    const int index = game.LevelIndexOrSkip(state, name);
    if (index < 0)
        return;
    for (auto _ : state) {
        const auto start = CBenchGame::Clock::now();
        game.Choose(index);
        const auto end = bWithMix ? CBenchGame::Clock::now() : game.PauseAt();
        state.SetIterationTime(SecondsBetween(start, end));
        PumpWaitingMessages();
    }
}

void BM_SelectLevel(benchmark::State& state, const char* name)
{
    TimeSelections(state, name, false);
}

// Selections that change the picture's size each time, "Classic 35" and
// "Row" by turns: the picture and its memory DC are made anew every time.
void BM_SelectLevelResizing(benchmark::State& state)
{
    CBenchGame game;
    const int indices[] = {game.LevelIndex("Classic 35"), game.LevelIndex("Row")};
    int turn = 0;
    for (auto _ : state) {
        const auto start = CBenchGame::Clock::now();
        game.Choose(indices[turn]);
        state.SetIterationTime(SecondsBetween(start, game.PauseAt()));
        turn = 1 - turn;
        PumpWaitingMessages();
    }
}

// The same selection to its end, the shuffle included.
void BM_SelectLevelAndMix(benchmark::State& state, const char* name)
{
    TimeSelections(state, name, true);
}

} // namespace

BENCHMARK_CAPTURE(BM_SelectLevel, classic35, "Classic 35")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectLevel, obstacle, "Obstacle")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectLevel, row, "Row")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectLevelResizing)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectLevelAndMix, classic35, "Classic 35")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectLevelAndMix, obstacle, "Obstacle")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelectLevelAndMix, row, "Row")->UseManualTime()->Unit(benchmark::kMillisecond);
