#pragma once

// Platform-private: the nested loop a modal dialog runs (dialog.cpp); a
// window destroyed from outside ends it (window_handle.cpp).

class QEventLoop;

struct CModalState
{
    QEventLoop* pModalLoop = nullptr;
};
