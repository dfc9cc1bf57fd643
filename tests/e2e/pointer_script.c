/* The command reader the tests' virtual pointers share (pointer_script.h). */
#include "pointer_script.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

/* The cast keeps the low 32 bits, so the value wraps after about 49.7 days; only differences
   between stamps mean anything. */
uint32_t pointer_time_ms(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* Returns 0 and leaves code unset for an unknown name, which sends the caller's line to the error
   branch. */
static int button_code(const char *name, uint32_t *code)
{
    if (strcmp(name, "left") == 0)
        *code = BTN_LEFT;
    else if (strcmp(name, "right") == 0)
        *code = BTN_RIGHT;
    else
        return 0;
    return 1;
}

static void pause_ms(int ms)
{
    /* nanosleep wants tv_nsec below one second, hence the split: 1500 ms becomes 1 s and 500000000
       ns. */
    struct timespec t = {ms / 1000, (long)(ms % 1000) * 1000000L};
    nanosleep(&t, NULL);
}

int run_pointer_script(struct wl_display *display, const struct pointer_backend *backend)
{
    char line[128], word[16], name[16];
    int x, y, ms;
    uint32_t code;
    while (fgets(line, sizeof line, stdin)) {
        /* Blank lines are skipped. The width 15 leaves room for the terminating null in word. */
        if (sscanf(line, "%15s", word) != 1)
            continue;
        if (strcmp(word, "move") == 0 && sscanf(line, "%*s %d %d", &x, &y) == 2) {
            backend->move(backend->data, x, y);
        } else if ((strcmp(word, "press") == 0 || strcmp(word, "release") == 0) &&
                   sscanf(line, "%*s %15s", name) == 1 && button_code(name, &code)) {
            /* Only "press" and "release" get this far, so the first letter tells them apart. */
            backend->button(backend->data, code, word[0] == 'p');
        } else if (strcmp(word, "pause") == 0 && sscanf(line, "%*s %d", &ms) == 1) {
            pause_ms(ms);
        } else if (strcmp(word, "sync") == 0) {
            if (wl_display_roundtrip(display) < 0)
                return 1;
            printf("ok\n");
            /* Output to a pipe is block-buffered; without the flush a script waiting for "ok"
               would hang. */
            fflush(stdout);
            continue;
        } else {
            fprintf(stderr, "pointer: cannot read \"%s\"\n", strtok(line, "\n"));
            return 1;
        }
        /* Each event goes out at once: the pace is the script's. */
        if (wl_display_flush(display) < 0)
            return 1;
    }
    return 0;
}
