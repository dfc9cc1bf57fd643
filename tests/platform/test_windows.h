#pragma once

#include <vector>

#include "platform/afx.h"

// A small dialog for the platform tests: a static that lets the mouse
// through, one with the notify style, and a push button.
enum : int { kIdPlainStatic = 10, kIdNotifyStatic = 11, kIdButton = 12 };

inline const CDialogItemTemplate kTestItems[] = {
    {CControlClass::Static, WS_CHILD | WS_VISIBLE | SS_WHITERECT, kIdPlainStatic, 0, 0, 40, 16, ""},
    {CControlClass::Static, WS_CHILD | WS_VISIBLE | SS_GRAYRECT | SS_NOTIFY, kIdNotifyStatic, 40, 0, 40, 16, ""},
    {CControlClass::Button, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, kIdButton, 0, 24, 40, 16, "Push"},
};

inline const CDialogTemplate kTestDialog = {
    WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 20, 20, 100, 48, "Test", "MS Sans Serif", 8, kTestItems, 3,
};

// Records every message it is handed, then lets the framework handle it.
class CRecordingDlg : public CDialog
{
public:
    struct Entry
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    std::vector<Entry> m_log;
    std::vector<UINT> m_commands;
    int m_nOK = 0;
    int m_nCancel = 0;

    bool Saw(UINT message) const
    {
        for (const Entry& e : m_log)
            if (e.message == message)
                return true;
        return false;
    }

    int Count(UINT message) const
    {
        int n = 0;
        for (const Entry& e : m_log)
            n += e.message == message;
        return n;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_log.push_back({message, wParam, lParam});
        return CDialog::WindowProc(message, wParam, lParam);
    }

    BOOL OnCmdMsg(UINT nID, int nCode) override
    {
        m_commands.push_back(nID);
        return CDialog::OnCmdMsg(nID, nCode);
    }

    void OnOK() override { ++m_nOK; }
    void OnCancel() override { ++m_nCancel; }
};
