/*
 * Times the noise, smoothing and colouring filters apart. Each benchmark fills its own field
 * through Noise, and a filter gets that field through m_inputs[0] before Apply runs.
 */
#include <benchmark/benchmark.h>

#include "imaging/grad_filter.h"
#include "imaging/filter_field.h"
#include "imaging/kernel_filter.h"
#include "imaging/point_filter.h"

namespace {

// The pieces of a board build on the 82 x 62 field, to see where its time goes.
void Noise(CFilterField& field)
{
    field.Resize(82, 62);
    CRandomFilter noise;
    noise.m_inputs[0] = &field;
    noise.Apply();
}

void BM_KernelPass(benchmark::State& state)
{
    CFilterField field;
    Noise(field);
    CKernelFilter filter;
    filter.m_inputs[0] = &field;
    // Passes pile up on one field, with no fresh noise between them.
    for (auto _ : state) {
        filter.Apply();
        benchmark::DoNotOptimize(field[1][1]);
    }
}
BENCHMARK(BM_KernelPass)->Unit(benchmark::kMicrosecond);

void BM_NoisePass(benchmark::State& state)
{
    CFilterField field;
    for (auto _ : state) {
        // The time includes the Resize call and the filter's construction, not just Apply.
        Noise(field);
        benchmark::DoNotOptimize(field[1][1]);
    }
}
BENCHMARK(BM_NoisePass)->Unit(benchmark::kMicrosecond);

// Filter needs m_inputs, m_color1 and an Apply that takes the target image.
template <typename Filter>
void BM_Colour(benchmark::State& state)
{
    CFilterField field;
    Noise(field);
    CKernelFilter smoothing;
    smoothing.m_inputs[0] = &field;
    // Twenty passes smooth the noise before the timed loop, so only the colouring is measured.
    for (int i = 0; i < 20; ++i)
        smoothing.Apply();
    CImage texture;
    texture.Resize(80, 60);
    Filter filter;
    filter.m_inputs[0] = &field;
    filter.m_color1 = CColor(120, 100, 180);
    for (auto _ : state) {
        filter.Apply(texture);
        benchmark::DoNotOptimize(texture[1][1]);
    }
}
BENCHMARK_TEMPLATE(BM_Colour, CGradFilter)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Colour, CLinearFilter)->Unit(benchmark::kMicrosecond);

}  // namespace
