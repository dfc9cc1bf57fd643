#pragma once

// Platform-private: the input that came while a handler held the loop (a
// click during the game's pause or its shuffle) is still the toolkit's, no
// window's message yet.  A look for mouse messages takes it in, may take
// out one press, release or move, and hands the rest back to the toolkit as
// it came, in order: it reaches the windows later exactly as it would have,
// its points worked out then (a drag's moves follow the capture its press
// takes).

#include <memory>
#include <vector>

#include "platform/messages.h"

class CWaitingInput
{
public:
    // Takes in what the toolkit has waiting, under the pause, which holds
    // every message but paints (WakeForWaitingMessages wakes the windows
    // for what it held).
    CWaitingInput();
    // Hands back what was not taken out, in order.
    ~CWaitingInput();
    CWaitingInput(const CWaitingInput&) = delete;
    CWaitingInput& operator=(const CWaitingInput&) = delete;

    // The first mouse message of hWnd (any window when null) within the
    // range, its point in the client area; taken out when bRemove.
    BOOL Peek(HWND hWnd, MSG* pMsg, UINT wMsgFilterMin, UINT wMsgFilterMax, bool bRemove);

    struct CTaken; // an event and the widget it was on its way to

private:
    std::vector<std::unique_ptr<CTaken>> m_taken;
};
