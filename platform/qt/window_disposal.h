#pragma once

// Platform-private: the widgets of destroyed windows (window_disposal.cpp).

class QWidget;

// Deletes the widgets of a destroyed window: at once, or, while a message is
// being handled (the widget may be delivering the event that led here),
// once the event loop or DeleteDisposedWidgets gets to them.
void DisposeWidget(QWidget* w);
// Deletes the widgets left waiting, unless a message is being handled.
void DeleteDisposedWidgets();
