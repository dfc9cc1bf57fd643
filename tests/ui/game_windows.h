/*
 * Builds the game's eight windows for a test, with a recording dialog in place of the real main
 * window. The constructor creates, registers and groups them, lets pending messages run, then
 * forgets the messages recorded so far. Window and Rects share one numbering, which tests use as
 * an index: 0 main, 1 panel, 2 to 7 strips.
 */
#pragma once

#include <iterator>
#include <vector>

#include "platform/afx.h"
#include "res/resource.h"
#include "ui/create_windows.h"
#include "ui/panel_dlg.h"
#include "ui/strip_dlg.h"
#include "ui/window_group.h"

// Stands in for the game's main window: template 102, records what reaches
// it and never ends.
class CMainStub : public CDialog
{
public:
    CMainStub() : CDialog(IDD_VEXMO_DIALOG) {}

    std::vector<UINT> m_messages;
    std::vector<WPARAM> m_commands;
    CPoint m_contextPoint{-99, -99};
    CWnd* m_pContextWnd = nullptr;

    int Count(UINT message) const
    {
        int n = 0;
        for (UINT m : m_messages)
            n += m == message;
        return n;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Recorded before the base class handles it, so a message sent from inside a handler comes
        // after the one that caused it.
        m_messages.push_back(message);
        return CDialog::WindowProc(message, wParam, lParam);
    }

protected:
    // Empty like OnOK below, so neither a close request nor the Enter key ends the dialog.
    void OnClose() override {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_commands.push_back(wParam);
        return CDialog::OnCommand(wParam, lParam);
    }
    void OnOK() override {}
    void OnContextMenu(CWnd* pWnd, CPoint point) override
    {
        m_pContextWnd = pWnd;
        m_contextPoint = point;
    }
};

// The eight windows of the game, created and grouped the way the main
// window's initialisation does it.
struct CGameWindows
{
    CMainStub main;
    CPanelDlg panel;
    CStripDlg strips[6];

    CGameWindows()
    {
        main.Create(IDD_VEXMO_DIALOG);
        AfxGetApp()->m_pMainWnd = &main;
        CreateAndGroupWindows(main, panel, strips, static_cast<int>(std::size(strips)));
        PumpWaitingMessages();
        main.m_messages.clear();
    }

    ~CGameWindows()
    {
        // The member windows are destroyed right after this body, and m_pMainWnd would then point
        // to a dead object.
        g_windowGroup.Clear();
        AfxGetApp()->m_pMainWnd = nullptr;
    }

    CWnd* Window(int i)
    {
        if (i == 0)
            return &main;
        if (i == 1)
            return &panel;
        return &strips[i - 2];
    }

    std::vector<CRect> Rects()
    {
        std::vector<CRect> rects;
        for (int i = 0; i < 8; ++i) {
            CRect r;
            Window(i)->GetWindowRect(&r);
            rects.push_back(r);
        }
        return rects;
    }
};
