/*
 * Hands out random numbers from shared state, counting each draw whether the generator or a
 * replacement source answers.
 */
#include "raster/vex_rand.h"

namespace {
std::uint32_t s_state = 1;
std::uint64_t s_draws = 0;
vexrand::Source s_source = nullptr;
}  // namespace

int VexRand()
{
    ++s_draws;
    if (s_source)
        return s_source();
    // From state 1 this gives 2745024, whose upper bits make 41.
    s_state = s_state * 214013u + 2531011u;
    return static_cast<int>((s_state >> 16) & 0x7FFF);
}

namespace vexrand {
std::uint32_t State() { return s_state; }
void SetState(std::uint32_t state) { s_state = state; }
std::uint64_t DrawCount() { return s_draws; }
void SetSource(Source source) { s_source = source; }
}  // namespace vexrand
