#pragma once

#include "platform/dialog.h"

// A window of the game's group beside the board (the panel, a strip): it
// never ends on Enter or Escape, and closing it closes the game.
class CAreaDlg : public CDialog
{
public:
    using CDialog::CDialog;

    void OnOK() override {}
    void OnCancel() override {}

protected:
    void OnClose() override
    {
        if (CWnd* pParent = GetParent())
            pParent->PostMessage(WM_CLOSE, 0, 0);
    }
};
