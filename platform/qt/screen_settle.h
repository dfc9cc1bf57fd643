#pragma once

class QWidget;

// After a top-level window stops repainting, its pixels are sent to the
// window system once more, a moment later and again a second later: a
// compositing window manager that read the window's pixels while the last
// repaints of a quick run were on their way can otherwise keep showing an
// older picture until the next repaint (mutter on X11 reads a window's
// pixels on one connection and clears its damage on another).  Nothing is
// painted again; the window's retained pixels are only shown anew.
void SettleOnScreen(QWidget* window);
