/* A pointer for KWin on Wayland through its fake input protocol (which
 * KWin lets any client use when started with
 * KWIN_WAYLAND_NO_PERMISSION_CHECKS=1), driven by pointer_script.h's
 * commands on standard input. */
#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"
#include "pointer_script.h"

/* pointer_motion_absolute came with version 3. */
enum { kAbsoluteMotionVersion = 3 };

static struct org_kde_kwin_fake_input *fake_input;

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version)
{
    (void)data;
    /* A global may not be bound at a higher version than the compositor advertises, so an older
       one is passed over and fake_input stays null, which main reports. */
    if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= kAbsoluteMotionVersion)
        fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kAbsoluteMotionVersion);
}

/* Does nothing, but libwayland aborts on an event whose listener entry is null, so the slot must
   be filled. */
static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void move(void *data, int x, int y)
{
    (void)data;
    /* The protocol takes 24.8 fixed-point coordinates: 10 is sent as 2560. */
    org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int(x), wl_fixed_from_int(y));
}

static void button(void *data, uint32_t code, int pressed)
{
    (void)data;
    org_kde_kwin_fake_input_button(fake_input, code,
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
}

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "kwin_fake_pointer: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    /* The globals are announced as events; this round trip dispatches them, so on_global has run
       before fake_input is tested. */
    wl_display_roundtrip(display);
    if (!fake_input) {
        fprintf(stderr, "kwin_fake_pointer: KWin offers no fake input of version %d\n", kAbsoluteMotionVersion);
        return 1;
    }
    /* Authentication has to precede the input requests; the round trip after it makes sure the
       compositor has handled it before the script starts. */
    org_kde_kwin_fake_input_authenticate(fake_input, "vexmo end-to-end tests", "to play the game");
    wl_display_roundtrip(display);
    /* No data pointer is needed, since both callbacks work on the static fake_input. */
    struct pointer_backend backend = {move, button, NULL};
    int status = run_pointer_script(display, &backend);
    wl_display_disconnect(display);
    return status;
}
