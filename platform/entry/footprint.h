#pragma once

// Settings of the toolkit and the C library that keep the game's own memory
// and its idle work small, changing no pixel and no behaviour.  The game's
// main() calls it first, before the toolkit starts or any thread runs.
void KeepFootprintSmall();
