// The framework's drawing calls (lines, BitBlt, text, icons, pixels) with
// numbers anywhere in the int range, on a memory DC and on a window DC, on
// Qt's offscreen platform.  A fill (a copy from a picture of ink that covers
// the target) changes exactly its rectangle within the picture, a copy
// between memory DCs exactly its clipped rectangle, and a line nothing
// outside its bounding box.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QApplication>

#include "canvas.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "platform/afx.h"
#include "platform/test_view.h"

namespace {

constexpr int kMaxSide = 24;
constexpr int kMaxCalls = 24;
constexpr std::uint32_t kInk = 0x00010203u; // as a DIB holds it

// Every pixel of a picture, to compare with after a call.
std::vector<std::uint32_t> Pixels(const CCanvas& c)
{
    return std::vector<std::uint32_t>(c.pBits, c.pBits + c.nWidth * c.nHeight);
}

// The part of [from, from + length) within [0, side), in 64 bits.
struct CSpan
{
    std::int64_t lo;
    std::int64_t hi;
};
CSpan Within(std::int64_t from, std::int64_t length, int side)
{
    return {std::max<std::int64_t>(from, 0), std::min<std::int64_t>(from + std::max<std::int64_t>(length, 0), side)};
}

const CDialogTemplate kWindow = {
    WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 0, 20, 20, "", "MS Sans Serif", 8, nullptr, 0,
};

// Near the picture or anywhere at all.
int Coordinate(CFuzzInput& in)
{
    return in.Flag() ? in.Small(-8, kMaxSide + 8) : in.Int();
}

// A line's cost is one step per pixel of its longer side until it passes the
// picture, so its far end is anywhere but its start lies near the picture or
// within 32767 of the far end.
void Line(CDC& dc, CFuzzInput& in, const CCanvas* picture)
{
    const int x1 = Coordinate(in);
    const int y1 = Coordinate(in);
    const bool near = in.Flag();
    const auto back = [&](int end) {
        const std::int64_t v = std::int64_t(end) + std::int16_t(in.Byte() | in.Byte() << 8);
        return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
    };
    const int x0 = near ? in.Small(-8, kMaxSide + 8) : back(x1);
    const int y0 = near ? in.Small(-8, kMaxSide + 8) : back(y1);
    dc.MoveTo(x0, y0);
    const std::vector<std::uint32_t> before = picture ? Pixels(*picture) : std::vector<std::uint32_t>();
    dc.LineTo(x1, y1);
    if (!picture)
        return;
    for (int y = 0; y < picture->nHeight; ++y)
        for (int x = 0; x < picture->nWidth; ++x) {
            if (picture->pBits[y * picture->nWidth + x] == before[std::size_t(y * picture->nWidth + x)])
                continue;
            Require(x >= std::min(x0, x1) && x <= std::max(x0, x1) && y >= std::min(y0, y1) &&
                        y <= std::max(y0, y1),
                    "a line drew outside its bounding box");
        }
}

// The rectangle's corners anywhere; the ink's pixel (x, y) lands on (x, y).
void Fill(CDC& dc, CFuzzInput& in, CCanvas& ink, const CCanvas* picture)
{
    const CRect r(Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in));
    const auto length = [](std::int64_t from, std::int64_t to) {
        return int(std::clamp<std::int64_t>(to - from, 0, INT_MAX));
    };
    const std::vector<std::uint32_t> before = picture ? Pixels(*picture) : std::vector<std::uint32_t>();
    dc.BitBlt(r.left, r.top, length(r.left, r.right), length(r.top, r.bottom), &ink.dc, r.left, r.top, SRCCOPY);
    if (!picture)
        return;
    const CSpan xs = Within(r.left, length(r.left, r.right), picture->nWidth);
    const CSpan ys = Within(r.top, length(r.top, r.bottom), picture->nHeight);
    for (int y = 0; y < picture->nHeight; ++y)
        for (int x = 0; x < picture->nWidth; ++x) {
            const bool inside = x >= xs.lo && x < xs.hi && y >= ys.lo && y < ys.hi;
            const std::uint32_t now = picture->pBits[y * picture->nWidth + x];
            Require(now == (inside ? kInk : before[std::size_t(y * picture->nWidth + x)]),
                    "a fill changed other pixels than its rectangle's");
        }
}

void Blit(CDC& dc, CFuzzInput& in, CCanvas& source, const CCanvas* picture)
{
    const int x = Coordinate(in), y = Coordinate(in);
    const int w = in.Flag() ? in.Small(0, kMaxSide) : in.Int();
    const int h = in.Flag() ? in.Small(0, kMaxSide) : in.Int();
    const int xSrc = Coordinate(in), ySrc = Coordinate(in);
    const std::vector<std::uint32_t> before = picture ? Pixels(*picture) : std::vector<std::uint32_t>();
    dc.BitBlt(x, y, w, h, &source.dc, xSrc, ySrc, SRCCOPY);
    if (!picture || w < 0 || h < 0)
        return;
    for (int py = 0; py < picture->nHeight; ++py)
        for (int px = 0; px < picture->nWidth; ++px) {
            const std::int64_t sx = std::int64_t(px) - x + xSrc;
            const std::int64_t sy = std::int64_t(py) - y + ySrc;
            const bool copied = px >= std::int64_t(x) && px < std::int64_t(x) + w && py >= std::int64_t(y) &&
                                py < std::int64_t(y) + h && sx >= 0 && sy >= 0 && sx < source.nWidth &&
                                sy < source.nHeight;
            const std::uint32_t want =
                copied ? source.pBits[sy * source.nWidth + sx] : before[std::size_t(py * picture->nWidth + px)];
            Require(picture->pBits[py * picture->nWidth + px] == want, "a copy changed the wrong pixels");
        }
}

void Text(CDC& dc, CFuzzInput& in)
{
    static const char* const kTexts[] = {"", "W", "Order", "15", "Classic 15\nTower"};
    const char* text = kTexts[in.Small(0, 4)];
    if (in.Flag()) {
        dc.SetBkMode(in.Flag() ? OPAQUE : TRANSPARENT);
        dc.TextOut(Coordinate(in), Coordinate(in), text, int(std::strlen(text)));
        return;
    }
    CRect r(Coordinate(in), Coordinate(in), Coordinate(in), Coordinate(in));
    const UINT formats[] = {DT_SINGLELINE | DT_CENTER | DT_VCENTER, DT_CENTER, DT_SINGLELINE, 0};
    dc.DrawText(text, -1, &r, formats[in.Small(0, 3)]);
}

void Draw(CDC& dc, CFuzzInput& in, CCanvas& source, CCanvas& ink, const CCanvas* picture)
{
    switch (in.Small(0, 6)) {
    case 0: Line(dc, in, picture); break;
    case 1: Fill(dc, in, ink, picture); break;
    case 2: Blit(dc, in, source, picture); break;
    case 3: Text(dc, in); break;
    case 4: dc.DrawIcon(Coordinate(in), Coordinate(in), LoadAppIcon(128)); break;
    default: TestView::GetPixel(dc, Coordinate(in), Coordinate(in)); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Lives for the whole run: the fuzzer ends the process itself.
    static QApplication* application = new QApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    CCanvas picture(in.Small(1, kMaxSide), in.Small(1, kMaxSide), 0x102030u, 0x010203u);
    CCanvas source(in.Small(1, kMaxSide), in.Small(1, kMaxSide), 0x405060u, 0x010203u);
    static CCanvas ink(kMaxSide, kMaxSide, kInk);
    // One window for the run: making one costs more than the calls.
    static CDialog window;
    if (!window.GetSafeHwnd())
        Require(TestView::CreateIndirect(window, &kWindow) != FALSE, "the window was not made");
    window.MoveWindow(0, 0, in.Small(1, kMaxSide), in.Small(1, kMaxSide), TRUE);

    for (int i = 0; i < kMaxCalls && !in.IsExhausted(); ++i) {
        if (in.Flag()) {
            Draw(picture.dc, in, source, ink, &picture);
            continue;
        }
        CDC* dc = window.GetDC();
        Draw(*dc, in, source, ink, nullptr);
        window.ReleaseDC(dc);
    }
    return 0;
}
