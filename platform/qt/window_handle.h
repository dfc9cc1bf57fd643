#pragma once

// Platform-private: making and destroying windows (window_handle.cpp).

#include <memory>

#include "platform/window_identity.h"

// Creation and destruction of windows.
CWindowHandle* CreateTopLevelWindow(CWnd* pWnd, CWindowKind kind, DWORD style, DWORD exStyle,
                                    const CRect& windowRect, const char* pszCaption,
                                    CWindowHandle* pOwner);
// A control, with the object that speaks for it until one subclasses it.
CWindowHandle* CreateChildWindow(std::unique_ptr<CWnd> pControl, CWindowKind kind, DWORD style, int nId,
                                 const CRect& rect, const char* pszText, CWindowHandle* pParent);
// At exit: destroys the windows still open and deletes every widget left.
void DestroyRemainingWindows();

// Frame widths a top-level window of this style draws around its client area.
CRect FrameInsets(DWORD style);
