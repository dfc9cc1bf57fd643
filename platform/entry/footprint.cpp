#include "platform/footprint.h"

#include <malloc.h>

#include <QThreadPool>

void KeepFootprintSmall()
{
    // Every thread that allocates would get a malloc arena of its own, and
    // the toolkit's threads allocate little and seldom: they share the
    // main one.
    mallopt(M_ARENA_MAX, 1);
    // Qt hands the blending of large pictures to its global thread pool,
    // which starts a thread per core; each keeps its stack for the rest of
    // the game.  One thread does that work as well while the game's thread
    // waits for it.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // Qt's own event dispatcher (QT_NO_GLIB) would run a timer wake in two
    // thirds of the glib main loop's instructions and hold 60 KiB less, but
    // on X11 it maps the windows and shows the first board 30 ms later, and
    // a wake costs the same time either way: the glib loop stays.
}
