#pragma once

// Platform-private: the live windows (window_registry.cpp), the leaf every
// part asks whether a handle still names a window.

#include <vector>

class QObject;
class QWidget;
struct CWindowHandle;

// For handles that are cleared when their window goes (CWnd::m_hWnd, the
// links between windows, a widget's m_pHandle).  A handle held across
// anything that may destroy windows is held as a CWindowRef instead: a freed
// handle's memory may hold a new window by the time it is asked about.
bool IsLiveHandle(const CWindowHandle* h);
const std::vector<CWindowHandle*>& LiveHandles();
// A window joins the live ones once made, and leaves them as it goes.
void RegisterWindow(CWindowHandle* h);
void UnregisterWindow(CWindowHandle* h);
// The live window whose client area w is, or null.
CWindowHandle* WindowOfClient(const QWidget* w);
// The live window whose client area or frame w is, or null.
CWindowHandle* WindowOfWidget(const QObject* w);
