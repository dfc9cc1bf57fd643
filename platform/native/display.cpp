#include "platform/display.h"
#include "platform/toolkit_messages.h"
#include "platform/wayland_display.h"
#include "platform/window_system.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QString>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace {

// How to play without a display, starting the game the way it was started
// now.  A name with characters a shell would read otherwise is not repeated.
std::string HeadlessHint(const char* program)
{
    std::string name = program && *program ? program : "vexmo";
    const char* const safe = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._+-";
    if (name.find_first_not_of(safe) != std::string::npos)
        name = "vexmo";
    return "to play without one: xvfb-run -s '-screen 0 1024x768x24' " + name + " (Debian's packages xvfb and xauth)";
}

// The platform the toolkit will use: "xcb" unless the player named another
// (the command line's -platform and -display arrive as the variables).
std::string ChosenPlatform()
{
    const char* env = std::getenv("QT_QPA_PLATFORM");
    return env && *env ? env : "xcb";
}

std::string s_displayName;

bool EndOnLostDisplay(const QString& message)
{
    // The toolkit notices a lost connection to the X server and would end
    // the program through the normal exit, tearing down windows it can no
    // longer reach; there is nothing left to save, so the game ends here.
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fprintf(stderr, "vexmo: the X server of display %s went away; the game ends.\n",
                     s_displayName.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    return false;
}

} // namespace

void PreferNativeWayland()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* session = std::getenv("XDG_SESSION_TYPE");
    if (platform && *platform)
        return;
    if ((wayland && *wayland) || (session && std::string(session) == "wayland"))
        setenv("QT_QPA_PLATFORM", "wayland", 1);
}

bool CanOpenDisplay(const char* program)
{
    const CWindowSystem system = WindowSystemNamed(ChosenPlatform());
    if (system == CWindowSystem::Wayland)
        return CanOpenWaylandDisplay();
    if (system != CWindowSystem::X11)
        return true;
    const char* env = std::getenv("DISPLAY");
    const std::string display = env ? env : "";
    s_displayName = display;
    if (display.empty()) {
        if (std::getenv("WAYLAND_DISPLAY"))
            std::fprintf(stderr, "vexmo: X11 was asked for, and this Wayland session has no XWayland "
                                 "(DISPLAY is not set); without QT_QPA_PLATFORM or -platform the game "
                                 "plays natively on Wayland.\n");
        else
            std::fprintf(stderr, "vexmo: no display found (DISPLAY is not set); %s\n",
                         HeadlessHint(program).c_str());
        return false;
    }
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool reached = connection && !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (!reached)
        std::fprintf(stderr, "vexmo: cannot open display %s (no X server answers there, or it refuses us); %s\n",
                     display.c_str(), HeadlessHint(program).c_str());
    return reached;
}

void EndGameIfDisplayIsLost()
{
    FilterToolkitMessages(EndOnLostDisplay);
}
