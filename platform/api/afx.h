#pragma once

// Everything the game's window code uses from the framework, in one include.
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "platform/pause.h"
#include "platform/styles.h"
#include "platform/text.h"
#include "platform/types.h"
#include "platform/wnd.h"
