#pragma once

// Platform-private: the structure behind a window handle, made of the parts
// every side of the layer reads, each with its own home (see its header).
// The parts are plain data or get what they need passed in: none of them
// includes this header or casts itself to the handle.

#include "platform/posted_messages.h"
#include "platform/resource_format.h"
#include "platform/screen_image.h"
#include "platform/timer_slots.h"
#include "platform/window_identity.h"
#include "platform/window_ref.h"
#include "platform/window_widgets.h"

struct CWindowHandle : CWindowIdentity,
                       CWindowWidgets,
                       CScreenImage,
                       CPostedMessages,
                       CWindowTimers
{
    // The top-level window this one is part of (itself, if top-level).
    CWindowHandle* TopLevel()
    {
        CWindowHandle* h = this;
        while (h->pParent)
            h = h->pParent;
        return h;
    }
};
