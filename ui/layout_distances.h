#pragma once

// The distances of the cluster around the board, in pixels (LayoutWindows);
// the end-to-end tests read them too, through tests/e2e/layout_facts.cpp.
inline constexpr int kPanelGap = 6;    // between the board and the panel under it
inline constexpr int kBandHeight = 10; // the strips above and below
inline constexpr int kBandGap = 6;     // between such a strip and the board or panel
inline constexpr int kSideWidth = 16;  // the strips left and right
inline constexpr int kSideGap = 8;     // between a side strip and what it flanks
