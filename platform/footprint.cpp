#include "platform/footprint.h"

#include <malloc.h>

#include <QThreadPool>
#include <QtGlobal>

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
    // The game has no glib sources and no GTK theme to serve: Qt's own event
    // dispatcher runs each timer wake in about two thirds of the
    // instructions of the glib main loop, and holds less memory.  A player's
    // explicit choice stands.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}
