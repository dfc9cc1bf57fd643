#include <benchmark/benchmark.h>

#include "puzzle/board.h"

namespace {

constexpr int kTileW = 50;
constexpr int kTileH = 40;

// A plain board with every cell a tile but the bottom-right hole, set up the
// way the build leaves it.
void SetUp(CBoard& board, CImage& picture, int cols, int rows)
{
    picture.Resize(cols * kTileW, rows * kTileH);
    board.m_background.Resize(cols * kTileW, rows * kTileH);
    board.m_background.Fill(kBoardBackground);
    board.m_tiles.Resize(cols, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            CTile& tile = board.m_tiles[r][c];
            tile.m_nX = c * kTileW;
            tile.m_nY = r * kTileH;
            tile.m_nHome = r * cols + c;
            const bool hole = r == rows - 1 && c == cols - 1;
            tile.m_nFlags = hole ? TILE_HOLE : TILE_SOLID | TILE_MOVABLE;
            tile.Resize(kTileW, kTileH);
            tile.Fill(CColor(c * 40, r * 40, 90));
            tile.Decorate();
        }
    board.m_pPicture = &picture;
    board.m_nTileWidth = kTileW;
    board.m_nTileHeight = kTileH;
    board.DrawAll();
}

// One animated move as the main window runs it: the click and ten frames.
void BM_SlideTenFrames(benchmark::State& state)
{
    CBoard board;
    CImage picture;
    SetUp(board, picture, 4, 4);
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
    SetUp(board, picture, 6, 6);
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
