#pragma once

// Settings of the toolkit and the C library that keep the game's own memory
// small, changing no pixel and no behaviour.  The game's main() calls it
// first, before any thread starts.
void KeepFootprintSmall();
