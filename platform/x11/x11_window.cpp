#include "platform/x11_window.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "platform/x11_connection.h"
#include "platform/x11_geometry.h"

namespace {

// A compositing window manager that is offered the sync protocol holds a
// resized window's pictures back until the program answers; the game blocks
// for seconds (the look at the solved board, the shuffle), and what it drew
// meanwhile (the marquee hidden) could stay off the screen for good.  The
// game's windows never resize interactively, so they decline the protocol.
void DeclineSyncRequests(xcb_connection_t* c, xcb_window_t w)
{
    // The program keeps its one connection, so the names are asked once,
    // not for each of the windows.
    static const xcb_atom_t protocols = X11Atom(c, "WM_PROTOCOLS");
    static const xcb_atom_t syncRequest = X11Atom(c, "_NET_WM_SYNC_REQUEST");
    static const xcb_atom_t syncCounter = X11Atom(c, "_NET_WM_SYNC_REQUEST_COUNTER");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, protocols, XCB_ATOM_ATOM, 0, 32), nullptr);
    if (!reply)
        return;
    const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    std::vector<xcb_atom_t> kept(first, first + xcb_get_property_value_length(reply) / 4);
    std::free(reply);
    kept.erase(std::remove(kept.begin(), kept.end(), syncRequest), kept.end());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, protocols, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(kept.size()), kept.data());
    // Without the counter no window manager waits on one either.
    xcb_delete_property(c, w, syncCounter);
}

} // namespace

void PrepareX11Window(QWidget* frame)
{
    if (xcb_connection_t* c = X11Connection()) {
        DeclineSyncRequests(c, static_cast<xcb_window_t>(frame->winId()));
        WatchX11Geometry(frame);
    }
}

bool StartX11WindowMove(QWidget* window)
{
    xcb_connection_t* c = X11Connection();
    if (!c || !window->isWindow())
        return false;
    static const xcb_atom_t supported = X11Atom(c, "_NET_SUPPORTED");
    static const xcb_atom_t moveResize = X11Atom(c, "_NET_WM_MOVERESIZE");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The toolkit's own request starts from where its window believes the
    // press was, which is the window's corner when the press went to an area
    // inside it; the server's pointer is exact, at one round trip a drag.
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    xcb_get_property_reply_t* names =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool bSupported = false;
    if (names) {
        const auto* first = static_cast<const xcb_atom_t*>(xcb_get_property_value(names));
        const auto* last = first + xcb_get_property_value_length(names) / 4;
        bSupported = std::find(first, last, moveResize) != last;
        std::free(names);
    }
    if (!pointer || !bSupported) {
        std::free(pointer);
        return false;
    }
    constexpr uint32_t kMove = 8;           // _NET_WM_MOVERESIZE_MOVE
    constexpr uint32_t kLeftButton = 1;
    constexpr uint32_t kFromApplication = 1;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window->winId());
    message.type = moveResize;
    message.data.data32[0] = static_cast<uint32_t>(pointer->root_x);
    message.data.data32[1] = static_cast<uint32_t>(pointer->root_y);
    message.data.data32[2] = kMove;
    message.data.data32[3] = kLeftButton;
    message.data.data32[4] = kFromApplication;
    std::free(pointer);
    // The window manager grabs the pointer for the move, which it cannot
    // while the press's own grab holds it for us.
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    return true;
}
