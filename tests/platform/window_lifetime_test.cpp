#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/qt_gdi.h"
#include "platform/qt_window.h"
#include "platform/test_view.h"
#include "platform/window_handle.h"
#include "platform/window_registry.h"
#include "test_windows.h"

namespace {

// Counts the widgets made after it and how many of them are deleted since.
class CWidgetCount
{
public:
    CWidgetCount()
    {
        const QWidgetList all = QApplication::allWidgets();
        m_before = std::set<QWidget*>(all.begin(), all.end());
    }

    // Call once the windows under test exist.
    int Constructed()
    {
        for (QWidget* w : QApplication::allWidgets()) {
            if (m_before.count(w) || m_watched.count(w))
                continue;
            m_watched.insert(w);
            QObject::connect(w, &QObject::destroyed, [this] { ++m_nDestroyed; });
        }
        return static_cast<int>(m_watched.size());
    }
    int Destroyed() const { return m_nDestroyed; }

private:
    std::set<QWidget*> m_before;
    std::set<QWidget*> m_watched;
    int m_nDestroyed = 0;
};

// A dialog that destroys itself when asked to close.
class CClosingDlg : public CDialog
{
protected:
    void OnClose() override { DestroyWindow(); }
};

struct CEndCase
{
    const char* name;
    // Ends the windows it is handed (an owner and a window it owns) in its way.
    std::function<void(CDialog& owner, CDialog& owned)> end;
};

class WindowEndTest : public ::testing::TestWithParam<CEndCase>
{
};

// No event loop runs in these tests: the widgets must go all the same.
TEST_P(WindowEndTest, DeletesEveryWidgetItMade)
{
    CWidgetCount count;
    auto owner = std::make_unique<CClosingDlg>();
    auto owned = std::make_unique<CClosingDlg>();
    ASSERT_TRUE(TestView::CreateIndirect(*owner, &kTestDialog));
    ASSERT_TRUE(TestView::CreateIndirect(*owned, &kTestDialog, owner.get()));
    // Two frames, two client areas, three controls each, and the one window
    // that hosts the frames.
    ASSERT_EQ(count.Constructed(), 11);

    GetParam().end(*owner, *owned);
    PumpWaitingMessages();
    // The host goes once its last frame has gone, on the loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(count.Destroyed(), 11);
    EXPECT_EQ(owner->m_hWnd, nullptr);
    EXPECT_EQ(owned->m_hWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, WindowEndTest,
    ::testing::Values(
        CEndCase{"OwnerDestroyed", [](CDialog& owner, CDialog&) { owner.DestroyWindow(); }},
        CEndCase{"EachDestroyed",
                 [](CDialog& owner, CDialog& owned) {
                     owned.DestroyWindow();
                     owner.DestroyWindow();
                 }},
        // From its own handler: the widgets wait until no message is handled.
        CEndCase{"ClosedByItsHandler", [](CDialog& owner, CDialog&) { owner.SendMessage(WM_CLOSE); }},
        CEndCase{"LeftOpenAtExit", [](CDialog&, CDialog&) { DestroyRemainingWindows(); }}),
    [](const ::testing::TestParamInfo<CEndCase>& info) { return std::string(info.param.name); });

// Makes windows until one is given the memory of a handle that is gone; null
// when the allocator hands out other memory (as a sanitizer's does).
std::unique_ptr<CDialog> WindowAt(const CWindowHandle* gone, std::vector<std::unique_ptr<CDialog>>& others)
{
    for (int i = 0; i < 16; ++i) {
        auto dlg = std::make_unique<CDialog>();
        if (!TestView::CreateIndirect(*dlg, &kTestDialog))
            return nullptr;
        if (dlg->m_hWnd == gone)
            return dlg;
        others.push_back(std::move(dlg));
    }
    return nullptr;
}

TEST(WindowRefTest, NamesNoWindowOnceItsWindowIsGone)
{
    auto first = std::make_unique<CDialog>();
    ASSERT_TRUE(TestView::CreateIndirect(*first, &kTestDialog));
    CWindowHandle* const raw = first->m_hWnd;
    const CWindowRef ref(raw);
    ASSERT_EQ(ref.Get(), raw);

    first.reset();
    EXPECT_EQ(ref.Get(), nullptr);

    std::vector<std::unique_ptr<CDialog>> others;
    if (auto reused = WindowAt(raw, others)) {
        // The address alone would take the new window for the old one.
        EXPECT_TRUE(IsLiveHandle(raw));
        EXPECT_EQ(ref.Get(), nullptr);
    }
}

TEST(WindowRefTest, DcOfAGoneWindowDrawsOnNoOtherWindow)
{
    auto first = std::make_unique<CDialog>();
    ASSERT_TRUE(TestView::CreateIndirect(*first, &kTestDialog));
    CWindowHandle* const raw = first->m_hWnd;
    CDC* stale = first->GetDC();
    first.reset();

    std::vector<std::unique_ptr<CDialog>> others;
    auto next = WindowAt(raw, others);
    if (!next) {
        next = std::move(others.back());
        others.pop_back();
    }
    stale->MoveTo(0, 1);
    stale->LineTo(4, 1);
    EXPECT_EQ(TestView::GetPixel(*stale, 1, 1), TestView::CLR_INVALID);
    next->ReleaseDC(stale);

    CDC* dc = next->GetDC();
    EXPECT_NE(TestView::GetPixel(*dc, 1, 1), RGB(0, 0, 0));
    next->ReleaseDC(dc);
}

// Deletes itself when its window is destroyed.
class CSelfDeletingDlg : public CDialog
{
public:
    explicit CSelfDeletingDlg(bool* pDeleted) : m_pDeleted(pDeleted) {}
    ~CSelfDeletingDlg() override { *m_pDeleted = true; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
        if (message == WM_DESTROY)
            delete this;
        return result;
    }

private:
    bool* m_pDeleted;
};

TEST(WindowRefTest, ObjectDeletedByItsOwnDestroyIsNotCalledAgain)
{
    CDialog owner;
    ASSERT_TRUE(TestView::CreateIndirect(owner, &kTestDialog));
    bool deleted = false;
    auto* dlg = new CSelfDeletingDlg(&deleted);
    ASSERT_TRUE(TestView::CreateIndirect(*dlg, &kTestDialog, &owner));
    const CWindowRef owned(dlg->m_hWnd);

    owner.DestroyWindow();

    EXPECT_TRUE(deleted);
    EXPECT_EQ(owned.Get(), nullptr);
}

} // namespace
