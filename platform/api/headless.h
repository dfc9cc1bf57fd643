#pragma once

// For programs that drive the game's windows without a screen of their own
// (tests, benchmarks): sets up the toolkit on its offscreen platform, unless
// QT_QPA_PLATFORM names another, keeps it running when windows close, and
// calls run with the arguments the toolkit left.  Returns run's result.
int RunHeadless(int argc, char** argv, int (*run)(int argc, char** argv));

// Paints the game's windows have received so far; every Redraw shows its
// picture through one, so a difference counts the frames shown.
long GetPaintCount();
