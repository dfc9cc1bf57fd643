#pragma once

// Platform-private: who a window is and where it stands among the others.
// Set by window_handle.cpp, which makes and destroys windows; every side of
// the layer reads it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/wnd.h"

enum class CWindowKind { Generic, Dialog, Static, Button };

struct CWindowIdentity
{
    std::uint64_t nSerial = 0;            // never given to another window
    CWnd* pWnd = nullptr;                 // the object whose WindowProc gets the messages
    std::unique_ptr<CWnd> pControlWnd;    // the control's own object until it is subclassed
    CWindowKind kind = CWindowKind::Generic;
    DWORD style = 0;
    DWORD exStyle = 0;
    int nId = -1;
    CString text;
    HICON hIconBig = nullptr;
    HICON hIconSmall = nullptr;
    HICON hStaticIcon = nullptr;
    CWindowHandle* pOwner = nullptr;      // top-level windows
    CWindowHandle* pParent = nullptr;     // child windows
    std::vector<CWindowHandle*> children;
    bool bDestroying = false;
};
