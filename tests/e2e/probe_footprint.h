// Where a screenshot differs from the desktop's own picture: the game's
// footprint on the screen, for the end-to-end tests' check that the game
// covers exactly its areas and the desktop shows everywhere else.
#pragma once

// x11probe footprint [--tolerance N] [--ignore X Y W H]... SHOT.png DESKTOP.png [X Y W H]...
// Prints "bbox X Y W H outside N X Y inside M X Y": the bounding box of the
// pixels that differ from the desktop's picture ("bbox -1 -1 0 0" when none
// does), how many of them lie outside every rectangle given, and how many
// pixels inside the rectangles show the desktop unchanged, each with the
// first such pixel (-1 -1 for none).  With a tolerance, a pixel within N of
// the desktop's in every channel shows the desktop (mutter draws its
// vignette anew with a step of rounding here and there).  Ignored
// rectangles count nowhere (where a compositor draws the parked pointer,
// in whichever shape the window under it last chose).  Returns the exit
// status, or -1 when the arguments are not a footprint command's.
int RunFootprintCommand(int argc, char** argv);
