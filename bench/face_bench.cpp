/*
 * Times drawing one tile face at the game's size into an image sized beforehand.
 */
#include <benchmark/benchmark.h>

#include "imaging/bulged_face.h"
#include "puzzle/level.h"

namespace {

void BM_RenderBulgedFace(benchmark::State& state)
{
    CImage face;
    face.Resize(kGameTileWidth, kGameTileHeight);
    for (auto _ : state) {
        RenderBulgedFace(face);
        // Reading a pixel keeps the render from being optimised away.
        benchmark::DoNotOptimize(face[kGameTileHeight / 2][kGameTileWidth / 2]);
    }
}
BENCHMARK(BM_RenderBulgedFace)->Unit(benchmark::kMicrosecond);

}  // namespace
