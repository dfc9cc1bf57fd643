#include "platform/show_again.h"

#include <algorithm>
#include <vector>

#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/layer_context.h"
#include "platform/qt_window.h"
#include "platform/window_system.h"

namespace {

// HACK(mutter, X11): under load mutter's compositor now and then keeps an
// old picture of part of a window on the screen after a quick run of
// paints, for good, while the window itself holds the new one (the
// shuffle's hundred pictures in 20 ms left the board mid-shuffle on the
// screen in 6 of 164 runs of e2e_one_window_play_x11_mutter side by side;
// the window's own pixels showed the shuffled board).  What was shown is
// shown once more from the screen image, 100 ms after the last paint: a
// fresh change that the compositor takes up.
constexpr int kAgainAfterMs = 100;

struct CShownAgain
{
    struct CShown
    {
        CWindowRef window;
        QRegion region;
    };

    QTimer timer;
    std::vector<CShown> shown;
    CShowAgainFn show = nullptr;

    CShownAgain()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] { ShowAgain(); });
    }

    void ShowAgain()
    {
        std::vector<CShown> again;
        again.swap(shown);
        for (const CShown& s : again) {
            CWindowHandle* h = s.window.Get();
            if (h && h->client && h->client->isVisible())
                show(h, s.region);
        }
    }
};

} // namespace

void ShowAgainLater(CWindowHandle* h, const QRect& rect, CShowAgainFn show)
{
    if (TheWindowSystem() != CWindowSystem::X11)
        return;
    CShownAgain& state = Layer().Part<CShownAgain>(CLayerPart::ShownAgain);
    state.show = show;
    auto found = std::find_if(state.shown.begin(), state.shown.end(),
                              [h](const CShownAgain::CShown& s) { return s.window.Get() == h; });
    if (found == state.shown.end())
        state.shown.push_back({CWindowRef(h), QRegion(rect)});
    else
        found->region += rect;
    state.timer.start(kAgainAfterMs);
}
