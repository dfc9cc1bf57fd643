/*
 * Lends out Qt's own xcb connection, which callers must not close.
 */
#include "platform/x11_connection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The interface pointer can itself be null.
    return x11 ? x11->connection() : nullptr;
}
