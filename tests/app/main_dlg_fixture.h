#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_dlg.h"
#include "platform/afx.h"
#include "platform/test_view.h"
#include "raster/vex_rand.h"
#include "support/main_window.h"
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
        m_pDlg = OpenMainWindow([this](DWORD ms) {
            m_pauses.push_back(ms);
            if (m_onPause)
                m_onPause();
        });
        ASSERT_NE(m_pDlg, nullptr);
    }

    void TearDown() override { CloseMainWindow(m_pDlg); }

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
        TestView::GetDlgItemText(m_pDlg->m_panel, id, text);
        return text;
    }
    void ClickAt(int x, int y) { m_pDlg->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)); }

    std::unique_ptr<CMainDlg> m_pDlg;
    std::vector<DWORD> m_pauses;
    std::function<void()> m_onPause;
};
