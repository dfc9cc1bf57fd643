/*
 * Matches the game's own options against a fixed usage text and a version macro, and turns the
 * outcome into a status that CVexmoApp::HandleArguments passes on unchanged.
 */
#include "app/command_line.h"

#include <cstdio>

#include "res/version.h"

namespace {

// -platform and -display are listed for the player only; the function below doesn't match them and
// would report either as an unknown option.
const char kUsage[] =
    "Usage: vexmo [OPTION]...\n"
    "Vexmo is a sliding-tile puzzle: pick one of sixteen layouts and slide the\n"
    "numbered tiles back into reading order.  Click a tile next to a hole to\n"
    "slide it in; right-click the board (or press the panel's \"Menu\" button)\n"
    "for About, Mix, Game (the layouts) and Exit; drag the thin frame strips to\n"
    "move the game; Enter ends it.\n"
    "\n"
    "Options:\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "  -platform NAME     the Qt platform plugin, as QT_QPA_PLATFORM does\n"
    "                     (wayland, or xcb for X11 and XWayland)\n"
    "  -display NAME      the X display to open, as DISPLAY does (e.g. :0)\n"
    "\n"
    "The game is one window on X11 and plays natively on Wayland.  A fractional\n"
    "scale factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, the screen's DPI)\n"
    "is taken as the nearest whole one, so the tiles stay sharp.  With no\n"
    "display at all, play on a virtual one (Debian's packages xvfb and xauth):\n"
    "  xvfb-run -s '-screen 0 1024x768x24' vexmo\n"
    "\n"
    "Exit status: 0 when the game ends, 1 when it cannot start (no display),\n"
    "2 for a wrong argument.  More in the manual: man 6 vexmo\n";

} // namespace

int AnswerCommandLine(const std::vector<std::string>& args)
{
    // Every path through the body returns, so only the first argument is examined: "--version foo"
    // gives 0, "foo --version" gives 2.
    for (const std::string& arg : args) {
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "-V" || arg == "--version") {
            // Literal concatenation needs VEXMO_VERSION to be a string literal; puts adds the
            // newline that kUsage already carries.
            std::puts("vexmo " VEXMO_VERSION);
            return 0;
        }
        // For an empty argument arg[0] is the terminating null, so it's reported as unexpected.
        std::fprintf(stderr, "vexmo: %s '%s' (try --help)\n",
                     arg[0] == '-' ? "unknown option" : "unexpected argument", arg.c_str());
        return 2;
    }
    // Reached only when args is empty.
    return -1;
}
