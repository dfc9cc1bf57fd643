/*
 * Walks the arguments from left to right and turns them into an exit status, or -1 to go on. The
 * first help, version or wrong argument ends the walk, so what follows it is not looked at. A
 * display option takes the next argument as its value, exports it to the environment and lets the
 * walk continue.
 */
#include "platform/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "res/version.h"

namespace {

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
    "  -platform NAME     the Qt platform plugin, as QT_QPA_PLATFORM does (xcb)\n"
    "  -display NAME      the X display to open, as DISPLAY does (e.g. :0)\n"
    "\n"
    "The game's windows need X11; on a Wayland session it runs through\n"
    "XWayland.  With no display at all, play on a virtual one:\n"
    "  xvfb-run -s '-screen 0 1024x768x24' vexmo\n"
    "\n"
    "Exit status: 0 when the game ends, 1 when it cannot start (no display),\n"
    "2 for a wrong argument.  More in the manual: man 6 vexmo\n";

// Matches whole arguments only, so "--help=x" is not help. A null shortForm is skipped, but
// longForm must be a string.
bool Is(const char* arg, const char* shortForm, const char* longForm)
{
    return (shortForm && std::strcmp(arg, shortForm) == 0) || std::strcmp(arg, longForm) == 0;
}

int Wrong(const char* what, const char* arg)
{
    std::fprintf(stderr, "vexmo: %s '%s' (try --help)\n", what, arg);
    return 2;
}

} // namespace

int HandleCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (Is(arg, "-h", "--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (Is(arg, "-V", "--version")) {
            std::puts("vexmo " VEXMO_VERSION);
            return 0;
        }
        // Qt reads these two itself (one dash or two); the environment
        // variables they stand for make the display check agree with Qt.
        const char* variable = Is(arg, "-platform", "--platform")  ? "QT_QPA_PLATFORM"
                               : Is(arg, "-display", "--display") ? "DISPLAY"
                                                                  : nullptr;
        if (variable) {
            // The bounds test must come first, since argv[argc] is null. An empty value counts as
            // missing, but one that looks like an option is accepted: "-display --help" sets
            // DISPLAY to "--help".
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return Wrong("no value after", arg);
            // The 1 lets the command line replace an inherited value, and a repeated option
            // replaces the earlier one. Stepping i past the value keeps it from being reported as
            // an unexpected argument.
            setenv(variable, argv[++i], 1);
            continue;
        }
        return Wrong(arg[0] == '-' ? "unknown option" : "unexpected argument", arg);
    }
    return -1;
}
