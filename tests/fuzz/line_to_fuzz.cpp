// MoveTo, SetPen and LineTo chained in any order: every pixel a line changes
// takes its pen and lies on the line (at most one per step of the major axis,
// within half a pixel of the ideal line), both ends inside the picture are
// drawn, the cursor ends on the target, the pen keeps its value, and nothing
// around the picture changes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "fuzz_input.h"
#include "guarded_picture.h"

namespace {

constexpr int kMaxSide = 64;
constexpr int kMaxLines = 16;

// A line costs one step per pixel of its longer side whether the pixels land
// inside or not, so one from INT_MIN to INT_MAX walks four billion points.
// Starts may lie anywhere in the int range, but each line reaches at most
// 32767 steps from its start: the ends of the range stay covered and a run
// stays well inside the time limit.
int Reach(int from, int offset)
{
    return int(std::clamp<std::int64_t>(std::int64_t(from) + offset,
                                        std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

std::int16_t Offset(CFuzzInput& in)
{
    return std::int16_t(in.Byte() | in.Byte() << 8);
}

// Near the picture or anywhere at all.
int Coordinate(CFuzzInput& in)
{
    return in.Flag() ? in.Small(-32, kMaxSide + 31) : in.Int();
}

struct CLine
{
    std::int64_t x0, y0, x1, y1;

    std::int64_t Dx() const { return x1 - x0; }
    std::int64_t Dy() const { return y1 - y0; }
    bool XMajor() const { return std::llabs(Dx()) >= std::llabs(Dy()); }
    std::int64_t Major() const { return std::max(std::llabs(Dx()), std::llabs(Dy())); }

    // Twice the distance from the ideal line along the minor axis, times
    // the major length: at most the major length for a Bresenham point.
    std::int64_t Error(std::int64_t x, std::int64_t y) const
    {
        return std::llabs(2 * ((x - x0) * Dy() - (y - y0) * Dx()));
    }

    bool InBox(std::int64_t x, std::int64_t y) const
    {
        return x >= std::min(x0, x1) && x <= std::max(x0, x1) && y >= std::min(y0, y1) &&
               y <= std::max(y0, y1);
    }
};

void CheckLine(const CGuardedPicture<CColor>& picture, const std::vector<CColor>& before,
               const CLine& line, const CColor& pen)
{
    const int w = picture.Width(), h = picture.Height();
    const int lanes = line.XMajor() ? w : h;
    std::vector<int> perLane(std::size_t(lanes), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const CColor now = picture.Inside(x, y);
            if (now == before[std::size_t(y) * w + x])
                continue;
            Require(now == pen, "a line wrote something other than its pen");
            Require(line.InBox(x, y), "a line drew outside its bounding box");
            Require(line.Error(x, y) <= line.Major(), "a line drew off the line");
            Require(++perLane[std::size_t(line.XMajor() ? x : y)] == 1,
                    "a line drew twice in one step of its major axis");
        }
    const auto inside = [&](std::int64_t x, std::int64_t y) {
        return x >= 0 && y >= 0 && x < w && y < h;
    };
    if (inside(line.x0, line.y0))
        Require(picture.Inside(int(line.x0), int(line.y0)) == pen, "the start was not drawn");
    if (inside(line.x1, line.y1))
        Require(picture.Inside(int(line.x1), int(line.y1)) == pen, "the end was not drawn");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    CGuardedPicture<CColor> picture(in.Small(0, kMaxSide), in.Small(0, kMaxSide),
                                    kDestinationGuard);
    FillSource(picture, 1);
    CMatrixView<CColor> view;
    picture.Attach(view);

    for (int i = 0; i < kMaxLines && !in.IsExhausted(); ++i) {
        if (in.Flag())
            view.MoveTo(Coordinate(in), Coordinate(in));
        // Each line its own pen, so the pixels it changes show even where an
        // earlier line crossed.
        const CColor pen = MarkedPad(CColor(in.Byte(), in.Byte(), in.Byte()), std::uint8_t(0x80 + i));
        view.SetPen(pen);
        const CLine line{view.m_nCurX, view.m_nCurY, Reach(view.m_nCurX, Offset(in)),
                         Reach(view.m_nCurY, Offset(in))};
        const std::vector<CColor> before = picture.Snapshot();

        view.LineTo(int(line.x1), int(line.y1));

        Require(view.m_nCurX == line.x1 && view.m_nCurY == line.y1,
                "the cursor did not end on the target");
        Require(view.m_pen == pen, "the pen changed while a line was drawn");
        picture.RequireGuardsIntact();
        CheckLine(picture, before, line, pen);
    }
    return 0;
}
