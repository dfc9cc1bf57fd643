#pragma once

// Platform-private: the structure behind a window handle, made of the parts
// every side of the layer reads, each with its own home (see its header).

#include "platform/message_queue.h"
#include "platform/resource_format.h"
#include "platform/screen_image.h"
#include "platform/window_identity.h"
#include "platform/window_ref.h"
#include "platform/window_timers.h"
#include "platform/window_widgets.h"

struct CWindowHandle : CWindowIdentity,
                       CWindowWidgets,
                       CScreenImage,
                       CPostedMessages,
                       CWindowTimers
{
};
