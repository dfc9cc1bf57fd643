#include <benchmark/benchmark.h>

#include "imaging/bulged_face.h"

namespace {

void BM_RenderBulgedFace(benchmark::State& state)
{
    CImage face;
    face.Resize(50, 40);
    for (auto _ : state) {
        RenderBulgedFace(face);
        benchmark::DoNotOptimize(face[20][25]);
    }
}
BENCHMARK(BM_RenderBulgedFace)->Unit(benchmark::kMicrosecond);

}  // namespace
