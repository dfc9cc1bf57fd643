/* A pointer for wlroots compositors (sway, labwc) through their virtual
 * pointer protocol, driven by pointer_script.h's commands on standard input.
 * Usage: wlr_virtual_pointer WIDTH HEIGHT (the screen's size, the extent of
 * absolute motion). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "pointer_script.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

/* Binds the compositor's globals, makes one virtual pointer from them and hands it to
   run_pointer_script as two callbacks. The registry listener fills this struct during main's first
   roundtrip, so the pointer can only be created after that; move and button then reach it through
   their data argument. */
struct state {
    struct zwlr_virtual_pointer_manager_v1 *manager;
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_v1 *pointer;
    uint32_t width, height;
};

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version)
{
    struct state *s = data;
    (void)version;
    /* The manager and the seat may be announced in either order, so both are only stored here.
       With several seats the first one announced is kept. */
    if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        s->manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, wl_seat_interface.name) == 0 && !s->seat)
        s->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void move(void *data, int x, int y)
{
    struct state *s = data;
    /* The casts below would turn -1 into 4294967295, so a negative place sends nothing. */
    if (x < 0 || y < 0)
        return;
    /* The place is sent as a fraction of the extent: x 960 of width 1920 is halfway across. */
    zwlr_virtual_pointer_v1_motion_absolute(s->pointer, pointer_time_ms(), (uint32_t)x, (uint32_t)y,
                                            s->width, s->height);
    /* The frame marks the end of a group of events that belong together. */
    zwlr_virtual_pointer_v1_frame(s->pointer);
}

static void button(void *data, uint32_t code, int pressed)
{
    struct state *s = data;
    zwlr_virtual_pointer_v1_button(s->pointer, pointer_time_ms(), code,
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(s->pointer);
}

int main(int argc, char **argv)
{
    struct state s = {0};
    /* atoi gives 0 for text that is no number, so "abc" ends in the usage message too. */
    if (argc != 3 || (s.width = (uint32_t)atoi(argv[1])) == 0 || (s.height = (uint32_t)atoi(argv[2])) == 0) {
        fprintf(stderr, "usage: wlr_virtual_pointer WIDTH HEIGHT\n");
        return 2;
    }
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "wlr_virtual_pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &s);
    /* on_global runs inside this call; before it s.manager is still null. */
    wl_display_roundtrip(display);
    if (!s.manager) {
        fprintf(stderr, "wlr_virtual_pointer: the compositor offers no virtual pointer\n");
        return 1;
    }
    s.pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(s.manager, s.seat);
    wl_display_roundtrip(display);
    struct pointer_backend backend = {move, button, &s};
    int status = run_pointer_script(display, &backend);
    /* Requests are only queued, so the roundtrip after this makes sure the compositor has handled
       them before the connection closes. */
    zwlr_virtual_pointer_v1_destroy(s.pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return status;
}
