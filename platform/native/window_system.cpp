#include "platform/window_system.h"

#include <QGuiApplication>

CWindowSystem WindowSystemNamed(const std::string& platform)
{
    // A name may go on with the platform's options or fallbacks
    // ("wayland;xcb").
    if (platform.compare(0, 3, "xcb") == 0)
        return CWindowSystem::X11;
    if (platform.compare(0, 7, "wayland") == 0)
        return CWindowSystem::Wayland;
    return CWindowSystem::Other;
}

CWindowSystem TheWindowSystem()
{
    // The toolkit's platform stays the same for its whole life.
    static CWindowSystem s_system = CWindowSystem::Other;
    static bool s_bAsked = false;
    if (!s_bAsked && qGuiApp) {
        s_system = WindowSystemNamed(QGuiApplication::platformName().toStdString());
        s_bAsked = true;
    }
    return s_system;
}
