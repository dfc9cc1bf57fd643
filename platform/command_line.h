#pragma once

// The program's command line, read before any window or display is touched,
// so that it answers over SSH and in scripts.  --help (-h) prints the usage
// and --version (-V) "vexmo <version>" on stdout; the toolkit's -platform NAME
// and -display NAME (also with two dashes) are left in argv for Qt and set
// QT_QPA_PLATFORM and DISPLAY as well, so the display check sees them; any
// other argument is named on stderr with "try --help".
//
// Returns the status to exit with at once (0 after help or version, 2 for a
// wrong argument), or -1 when the game goes on.
int HandleCommandLine(int argc, char** argv);
