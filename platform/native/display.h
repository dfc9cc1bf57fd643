#pragma once

// Platform-private: whether the game can reach a display before the toolkit
// tries (the toolkit would abort with a page of advice), and a clean end when
// the X server goes away during the game.

// True when the game can show its windows; otherwise says in one line on
// stderr what is missing and how to play anyway, and the game ends with 1.
// The way to play anyway starts the game as `program` (argv[0]) names it,
// so that it works from a build folder too.
bool CanOpenDisplay(const char* program);

// Before the toolkit starts: on a Wayland session the game runs natively
// unless the player named a platform (QT_QPA_PLATFORM=xcb runs it through
// XWayland).
void PreferNativeWayland();

// From now on, losing the X server ends the game at once with one line on
// stderr and status 1.
void EndGameIfDisplayIsLost();
