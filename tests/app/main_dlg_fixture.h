#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_dlg.h"
#include "platform/afx.h"
#include "platform/headless.h"
#include "raster/vex_rand.h"
#include "support/paint_count.h"
#include "ui/window_group.h"

// A real main window, created modeless on the offscreen platform, with the
// random source back at its first value and the two-second pause recorded
// instead of waited.
class MainDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexrand::SetState(1);
        SetSleepHook([this](DWORD ms) {
            m_pauses.push_back(ms);
            if (m_onPause)
                m_onPause();
        });
        m_pDlg = std::make_unique<CMainDlg>(nullptr);
        AfxGetApp()->m_pMainWnd = m_pDlg.get();
        ASSERT_TRUE(m_pDlg->Create(CMainDlg::IDD, nullptr));
        // Windows paint synchronously only once they are exposed.
        PumpWaitingMessages();
    }

    void TearDown() override
    {
        m_pDlg.reset();
        AfxGetApp()->m_pMainWnd = nullptr;
        g_windowGroup.Clear();
        SetSleepHook({});
    }

    void Tick() { m_pDlg->SendMessage(WM_TIMER, CMainDlg::TIMER_STARTUP, 0); }
    void StartUp()
    {
        Tick();
        Tick();
        Tick();
    }

    CDibPixels& Picture() { return m_pDlg->m_display.m_surface.m_pixels; }
    CString PanelText(int id)
    {
        CString text;
        m_pDlg->m_panel.GetDlgItemText(id, text);
        return text;
    }
    void ClickAt(int x, int y) { m_pDlg->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)); }

    std::unique_ptr<CMainDlg> m_pDlg;
    std::vector<DWORD> m_pauses;
    std::function<void()> m_onPause;
};
