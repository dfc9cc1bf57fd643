/* The command lines the tests' virtual pointers read on their standard
 * input, one per line:
 *   move X Y            the pointer to (X, Y) on the screen
 *   press left|right    a button down
 *   release left|right  a button up
 *   pause MS            a wait, the pace of a hand or a mouse
 *   sync                answers "ok" once the compositor has had all before it
 * A client lives for the whole test, so the compositor sees one pointer
 * device (sway drops the events of a device that has just appeared). */
#ifndef POINTER_SCRIPT_H
#define POINTER_SCRIPT_H

#include <stdint.h>

struct wl_display;

struct pointer_backend {
    void (*move)(void *data, int x, int y);
    /* code: the evdev code, BTN_LEFT or BTN_RIGHT. */
    void (*button)(void *data, uint32_t code, int pressed);
    void *data;
};

/* Reads commands until the end of the input; 0 then, 1 on a bad line or a
 * lost connection. */
int run_pointer_script(struct wl_display *display, const struct pointer_backend *backend);

/* Milliseconds of the monotonic clock, the time stamp of input events. */
uint32_t pointer_time_ms(void);

#endif
