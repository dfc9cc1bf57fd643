#include <benchmark/benchmark.h>

#include "imaging/face_grid.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "raster/image.h"

namespace {

constexpr int kObstacle = 8;

// One build of the 6 x 6 "Obstacle" layout from a painted 300 x 240 picture
// that serves as both the picture and the face source, as level selection
// passes it.
void BM_BuildObstacle(benchmark::State& state)
{
    CFlatArray<CLevel> levels;
    BuildLevelCatalogue(levels);
    CLevel& level = levels[kObstacle];
    const int w = kGameTileWidth;
    const int h = kGameTileHeight;
    level.m_nTileWidth = w;
    level.m_nTileHeight = h;

    CImage picture;
    picture.Resize(level.m_nWidth * w, level.m_nHeight * h);
    PaintFaceGrid(picture, level.m_nWidth, level.m_nHeight, w, h);

    CBoard board;
    for (auto _ : state)
        benchmark::DoNotOptimize(board.Build(level, &picture, &picture));
}
BENCHMARK(BM_BuildObstacle)->Unit(benchmark::kMicrosecond);

}  // namespace
