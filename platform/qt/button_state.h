#pragma once

// Platform-private: a push button's state between press and release.  Lives
// in class_procs.cpp, the button's own behaviour.

struct CButtonState
{
    bool bButtonDown = false;             // the pressed look
};
