// Watching the root window: what the X server does to top-level windows.
#pragma once

// Prints, in the order the server reports them, one line per event on the
// root's children until the time is up:
//   create ID X Y W H | configure ID X Y W H | map ID | unmap ID
// and "ready" once it watches, so a caller can start the program then.
int RunWatchRoot(double seconds);
