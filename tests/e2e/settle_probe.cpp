// settle_probe <window> <x> <y> [timeout seconds]: started while the left
// button is down, waits for its release and prints how many milliseconds
// after it the window stands at (x, y) on the screen.  Exit status 1 (with
// the window's place) when it does not get there in time.  One process polls
// both, so the time is the server's story, not that of starting programs.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool ButtonDown(Display* d)
{
    Window root, child;
    int rx, ry, wx, wy;
    unsigned int mask = 0;
    XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask);
    return (mask & Button1Mask) != 0;
}

void Place(Display* d, Window w, int* x, int* y)
{
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, x, y, &child);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: settle_probe WINDOW X Y [TIMEOUT]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 2;
    const Window w = std::strtoul(argv[1], nullptr, 0);
    const int wantX = std::atoi(argv[2]);
    const int wantY = std::atoi(argv[3]);
    const auto timeout = std::chrono::seconds(argc > 4 ? std::atoi(argv[4]) : 10);
    const auto start = Clock::now();
    while (ButtonDown(d)) {
        if (Clock::now() - start > timeout) {
            std::printf("the button was never released\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto released = Clock::now();
    int x = 0, y = 0;
    for (;;) {
        Place(d, w, &x, &y);
        if (x == wantX && y == wantY)
            break;
        if (Clock::now() - released > timeout) {
            std::printf("the window stands at %d %d\n", x, y);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - released).count()));
    return 0;
}
