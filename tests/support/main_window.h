#pragma once

#include <memory>
#include <utility>

#include "app/main_dlg.h"
#include "platform/afx.h"
#include "ui/window_group.h"

// The game's main window, created modeless on the offscreen platform as the
// application's main window, with the two-second pause handed to onPause
// instead of waited.  Its windows are exposed already, so what is drawn on
// them shows at once.  Null when it could not be created.
inline std::unique_ptr<CMainDlg> OpenMainWindow(CSleepHook onPause)
{
    SetSleepHook(std::move(onPause));
    auto pDlg = std::make_unique<CMainDlg>(nullptr);
    AfxGetApp()->m_pMainWnd = pDlg.get();
    if (!pDlg->Create(CMainDlg::IDD, nullptr)) {
        AfxGetApp()->m_pMainWnd = nullptr;
        return nullptr;
    }
    // Windows paint synchronously only once they are exposed.
    PumpWaitingMessages();
    return pDlg;
}

// Destroys the main window and leaves nothing of it for the next one: no
// main window and the real pause again.  The window group empties itself.
inline void CloseMainWindow(std::unique_ptr<CMainDlg>& pDlg)
{
    pDlg.reset();
    AfxGetApp()->m_pMainWnd = nullptr;
    SetSleepHook({});
}
