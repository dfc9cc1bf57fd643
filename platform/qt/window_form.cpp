#include "platform/window_form.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <QGuiApplication>

#include "platform/cluster_host.h"
#include "platform/placement_probe.h"

namespace {

// "one", "eight" or nothing.
std::string ForcedForm()
{
    const char* env = std::getenv("VEXMO_WINDOWS");
    const std::string form = env ? env : "";
    return form == "one" || form == "eight" ? form : std::string();
}

bool IsSet(const char* name)
{
    const char* env = std::getenv(name);
    return env && *env;
}

// A Wayland session runs X11 programs through XWayland, or natively.
bool OnWaylandSession()
{
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return IsSet("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
}

} // namespace

void ChooseToolkitPlatform()
{
    if (IsSet("QT_QPA_PLATFORM"))
        return;
    if (!OnWaylandSession())
        return;
    // Eight windows are only worth trying where X11 lets them ask for their
    // places; without XWayland the game is one window, natively.
    if (IsSet("DISPLAY") || ForcedForm() == "eight")
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    else
        setenv("QT_QPA_PLATFORM", "wayland", 1);
}

void ChooseWindowForm()
{
    const std::string forced = ForcedForm();
    if (!forced.empty()) {
        SetClusterFormActive(forced == "one");
        return;
    }
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        SetClusterFormActive(true);
    // Every X11 window manager that announces itself by the desktop hints
    // puts windows where they ask (a tiling one floats the game's fixed-size
    // windows); compositors running X11 programs through XWayland differ, and
    // so may the window managers that speak no desktop hints (ratpoison
    // centres every window): only there is the probe worth its moment.
    else if (platform == QLatin1String("xcb") && (OnWaylandSession() || !DesktopWindowManagerRuns()))
        SetClusterFormActive(!WindowSystemHonoursPlacement());
    else
        SetClusterFormActive(false);
}
