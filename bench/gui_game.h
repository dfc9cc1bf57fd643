#pragma once

#include <chrono>
#include <cstring>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/main_dlg.h"
#include "platform/afx.h"
#include "support/main_window.h"
#include "support/paint_count.h"

// The real game on the offscreen platform: the main window with its panel and
// strips, started up through its three ticks to the first layout.  The
// two-second pause of a layout selection is not waited: it only notes the
// time, which is where the selection's own work ends and the shuffle begins.
class CBenchGame
{
public:
    using Clock = std::chrono::steady_clock;

    CBenchGame()
    {
        m_pDlg = OpenMainWindow([this](DWORD) { m_pauseAt = Clock::now(); });
        for (int tick = 0; tick < 3; ++tick)
            m_pDlg->SendMessage(WM_TIMER, CMainDlg::TIMER_STARTUP, 0);
        PumpWaitingMessages();
    }

    ~CBenchGame() { CloseMainWindow(m_pDlg); }

    CBenchGame(const CBenchGame&) = delete;
    CBenchGame& operator=(const CBenchGame&) = delete;

    CMainDlg& Dlg() { return *m_pDlg; }
    Clock::time_point PauseAt() const { return m_pauseAt; }

    // The catalogue index of a layout name; -1 when there is none.
    int LevelIndex(const char* name) const
    {
        for (int i = 0; i < m_pDlg->m_levels.m_nCount; ++i)
            if (std::strcmp(m_pDlg->m_levels[i].m_name.c_str(), name) == 0)
                return i;
        return -1;
    }

    // The catalogue index of a layout name, or -1 after marking the
    // benchmark as failed.
    int LevelIndexOrSkip(benchmark::State& state, const char* name) const
    {
        const int index = LevelIndex(name);
        if (index < 0)
            state.SkipWithError("no such layout");
        return index;
    }

    // Selects a layout by name and lets its paints through; false (the
    // benchmark marked as failed) when there is no such layout.
    bool StartOn(benchmark::State& state, const char* name)
    {
        const int index = LevelIndexOrSkip(state, name);
        if (index < 0)
            return false;
        Choose(index);
        PumpWaitingMessages();
        return true;
    }

    // The layout command, as the popup menu sends it.
    void Choose(int index) { m_pDlg->SendMessage(WM_COMMAND, ID_LEVEL_FIRST + index, 0); }

private:
    std::unique_ptr<CMainDlg> m_pDlg;
    Clock::time_point m_pauseAt;
};

inline double SecondsBetween(CBenchGame::Clock::time_point from, CBenchGame::Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}
