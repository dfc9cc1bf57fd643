#pragma once

// Platform-private: mouse events as the game's messages (mouse_messages.cpp).

#include <QPoint>
#include <Qt>

#include "platform/types.h"

// A mouse event from any of our widgets, at a point in the game's screen
// coordinates, turned into a client-area message for h (or for the window
// that has the capture).
void SendMouseMessage(CWindowHandle* h, UINT message, const QPoint& game, Qt::MouseButtons buttons);
