#pragma once

// Marks a hot loop's function to be compiled twice, for the baseline
// processor and for AVX2, with the better one picked when the program loads.
// AVX2 alone brings no fused multiply-add, so both copies round alike.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define IMAGING_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define IMAGING_VECTOR_CLONES
#endif
