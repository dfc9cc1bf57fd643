/*
 * Borrows the X connection Qt holds and looks up atoms on it.
 */
#include "platform/x11_connection.h"
#include "platform/window_system.h"

#include <cstdlib>
#include <cstring>

#include <QGuiApplication>

#include <xcb/xcb.h>

xcb_connection_t* X11Connection()
{
    // Until the application object exists this reads Other, so an early call returns before
    // qGuiApp is used.
    if (TheWindowSystem() != CWindowSystem::X11)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

uint32_t X11Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    // The reply is the caller's to free; null is fine here.
    std::free(reply);
    return atom;
}
