#pragma once

// Platform-private: which form the game's windows take.  Eight top-level
// windows need a window system that lets the program place them; where it
// does not, they become areas of one window (cluster_host.h).  VEXMO_WINDOWS
// set to "one" or "eight" forces a form.

// Before the toolkit starts: on a Wayland session the game runs through
// XWayland when there is one (the eight windows may work there) and
// natively otherwise.  A platform the player named is kept.
void ChooseToolkitPlatform();

// Once the toolkit runs, before the first window: switches the one-window
// form on natively on Wayland, and through XWayland when a probe finds that
// the compositor does not put new windows where they ask to be.
void ChooseWindowForm();
