/*
 * Turns a window's X shape into screen rectangles and picks the game's areas out of them by size
 * and position. Everything builds on ShapeRects, which asks the server anew on each call, so
 * results describe the window at that moment. An output region is written only when the search for
 * it succeeds.
 */
#include "probe_areas.h"

#include <X11/extensions/shape.h>

#include <cstdio>

std::vector<CRegion> ShapeRects(const CProbe& probe, Window w)
{
    std::vector<CRegion> out;
    CWindowInfo info;
    if (!probe.Geometry(w, info))
        return out;
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(probe.Dpy(), w, ShapeBounding, &count, &ordering);
    // The server gives rectangles relative to the window, so its origin is added: x 24 in a window
    // at 300 becomes 324.
    for (int i = 0; i < count; ++i)
        out.push_back({info.x + rects[i].x, info.y + rects[i].y, rects[i].width, rects[i].height});
    if (rects)
        XFree(rects);
    return out;
}

namespace {

// The result points into rects and is valid only as long as that vector; it is null when rects is
// empty. Among equal areas the first wins.
const CRegion* Largest(const std::vector<CRegion>& rects)
{
    const CRegion* largest = nullptr;
    for (const CRegion& r : rects)
        if (!largest || long(r.w) * r.h > long(largest->w) * largest->h)
            largest = &r;
    return largest;
}

} // namespace

bool LargestArea(const CProbe& probe, Window w, CRegion& area)
{
    const std::vector<CRegion> rects = ShapeRects(probe, w);
    const CRegion* largest = Largest(rects);
    if (largest)
        area = *largest;
    return largest != nullptr;
}

bool FindBoardAndPanel(const CProbe& probe, Window w, CRegion& board, CRegion& panel)
{
    const std::vector<CRegion> rects = ShapeRects(probe, w);
    const CRegion* largest = Largest(rects);
    if (!largest)
        return false;
    for (const CRegion& p : rects) {
        // A board at y 100 with height 160 ends at 260, so a panel at 266 has a gap of 6.
        const int gap = p.y - (largest->y + largest->h);
        if (p.x == largest->x && (gap == 6 || gap == 12)) {
            board = *largest;
            panel = p;
            return true;
        }
    }
    return false;
}

Window FindGameWindow(const CProbe& probe, pid_t pid, CRegion& board, CRegion& panel)
{
    // Override-redirect windows, such as popup menus, bypass the window manager and are not
    // candidates.
    for (const CWindowInfo& w : probe.ListWindows(pid))
        if (!w.overrideRedirect && FindBoardAndPanel(probe, w.id, board, panel))
            return w.id;
    return 0;
}

int RunShape(Window w)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    const std::vector<CRegion> rects = ShapeRects(probe, w);
    for (const CRegion& r : rects)
        std::printf("%d %d %d %d\n", r.x, r.y, r.w, r.h);
    return rects.empty() ? 1 : 0;
}
