#pragma once

// Platform-private: mouse events as the game's messages (mouse_messages.cpp).

#include <QPoint>
#include <QPointF>
#include <Qt>

#include "platform/types.h"

class QMouseEvent;
class QWidget;

// Where a mouse event points: in the widget that received it or, during a
// drag on X11, at the pointer's place on the screen in the game's
// coordinates (host_window.h says why).
struct CMousePoint
{
    const QWidget* receiver = nullptr;
    QPointF local;      // in receiver
    bool bDrag = false;
    QPoint game;        // when bDrag
};
CMousePoint MousePointOfEvent(const QWidget* receiver, const QMouseEvent* e);

// A mouse event from any of our widgets turned into a client-area message
// for h (or for the window that has the capture), its point converted once,
// into the client area of the window that gets it.
void SendMouseMessage(CWindowHandle* h, UINT message, const CMousePoint& at, Qt::MouseButtons buttons);
