#include "platform/x11_hints.h"

#include <cstdlib>
#include <cstring>

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "platform/x11_connection.h"

namespace {

struct CSkipAtoms
{
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skip[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
};

// Asked once for the program's one connection, all three in one wait.
const CSkipAtoms& SkipAtoms(xcb_connection_t* c)
{
    static const CSkipAtoms atoms = [c] {
        const char* names[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
        xcb_intern_atom_cookie_t cookies[3];
        for (int i = 0; i < 3; ++i)
            cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
        xcb_atom_t found[3];
        for (int i = 0; i < 3; ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            found[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        CSkipAtoms a;
        a.state = found[0];
        a.skip[0] = found[1];
        a.skip[1] = found[2];
        return a;
    }();
    return atoms;
}

} // namespace

void PrepareX11Show(QWidget* frame, bool bSkipTaskbar)
{
    xcb_connection_t* c = X11Connection();
    // An area of the one-window form has no window for a taskbar to list,
    // and asking for its id would make it a native child that takes the
    // presses the host needs to start the desktop's move.
    if (!c || !bSkipTaskbar || !frame->isWindow())
        return;
    // One game, one taskbar button: the panel, the strips and the boxes stay
    // off taskbars and pagers, which only the initial state on an unmapped
    // window says to every window manager.
    const CSkipAtoms& atoms = SkipAtoms(c);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(frame->winId()), atoms.state,
                        XCB_ATOM_ATOM, 32, 2, atoms.skip);
}
