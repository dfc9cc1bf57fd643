#pragma once

#include <cstdint>

// The game's one source of randomness: a linear congruential generator whose
// state starts at 1 and is never reseeded, so every run draws the same
// sequence and the first board is the same at every start.  Returns 0..32767.
int VexRand();

// Test seams: tests read and set the state, count draws, or replace the
// source (a null source restores the generator).
namespace vexrand {
std::uint32_t State();
void SetState(std::uint32_t state);
std::uint64_t DrawCount();
using Source = int (*)();
void SetSource(Source source);
}  // namespace vexrand
