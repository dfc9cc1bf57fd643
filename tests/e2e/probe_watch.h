// Watching the root window: what the X server does to top-level windows,
// and the answers clients send there.
#pragma once

// Prints, in the order the server reports them, one line per event on the
// root's children until the time is up:
//   create ID X Y W H | configure ID X Y W H | map ID | unmap ID
// and "ready" once it watches, so a caller can start the program then.
int RunWatchRoot(double seconds);

// Sends the window the window manager's _NET_WM_PING and waits for the
// client's answer on the root window.  The toolkit answers in the order of
// its events: once it has, it has handled everything the server gave it
// before the ping (a drag's moves, a map), and anything it drew before
// answering is on the screen.  A game busy in one handler (the shuffle)
// answers once that handler returns.  Exit 0 when answered, 3 when not
// within the time.
int RunPing(unsigned long window, double seconds);
