#include <benchmark/benchmark.h>

#include "puzzle/board.h"
#include "support/board_from_map.h"

namespace {

using boardtest::kTileH;
using boardtest::kTileW;

// A board set up the way the build leaves it, or false (the benchmark marked
// as failed) when its pictures could not be sized.
bool SetUp(benchmark::State& state, CBoard& board, CImage& picture, const char* map)
{
    if (boardtest::SetUpBoardFromMap(board, picture, map))
        return true;
    state.SkipWithError("the board could not be set up");
    return false;
}

// One animated move as the main window runs it: the click and ten frames.
void BM_SlideTenFrames(benchmark::State& state)
{
    CBoard board;
    CImage picture;
    if (!SetUp(state, board, picture, "TTTT/TTTT/TTTT/TTTH"))
        return;
    bool back = false;
    for (auto _ : state) {
        board.Click(back ? 175 : 125, 140, true);  // to and fro along the bottom row
        while (board.m_nSlideSteps != 0)
            board.StepSlide();
        back = !back;
        benchmark::DoNotOptimize(picture[0][0]);
    }
}
BENCHMARK(BM_SlideTenFrames)->Unit(benchmark::kMicrosecond);

// The "Mix" command's engine work on the largest layout: 100 passes of ten.
void BM_MixClassic35(benchmark::State& state)
{
    CBoard board;
    CImage picture;
    if (!SetUp(state, board, picture, "TTTTTT/TTTTTT/TTTTTT/TTTTTT/TTTTTT/TTTTTH"))
        return;
    for (auto _ : state) {
        for (int pass = 0; pass < 100; ++pass)
            board.Shuffle(10);
        benchmark::DoNotOptimize(picture[0][0]);
    }
}
BENCHMARK(BM_MixClassic35)->Unit(benchmark::kMicrosecond);

void BM_BlitOneCell(benchmark::State& state)
{
    CImage picture, face;
    picture.Resize(300, 240);
    face.Resize(kTileW, kTileH);
    face.Fill(kRed);
    for (auto _ : state) {
        picture.Blit(face, 125, 100, kTileW, kTileH, 0, 0);
        benchmark::DoNotOptimize(picture[100][125]);
    }
}
BENCHMARK(BM_BlitOneCell)->Unit(benchmark::kNanosecond);

}  // namespace
