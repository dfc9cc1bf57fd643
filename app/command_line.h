#pragma once

#include <string>
#include <vector>

// The game's own options, answered before any window or display is touched,
// so that they work over SSH and in scripts: --help (-h) prints the usage
// and --version (-V) "vexmo <version>" on stdout; any other argument is named
// on stderr with "try --help".  The first argument that decides wins.
// `args` come without the program's name and without the toolkit's options.
//
// Returns the status to exit with at once (0 after help or version, 2 for a
// wrong argument), or -1 when the game goes on.
int AnswerCommandLine(const std::vector<std::string>& args);
