// TileFrom with any pair of shapes, empty ones included: every pixel of the
// picture takes the source pixel at (x mod width, y mod height), or the
// source's pen when the source holds no pixel, and nothing around either
// picture is read or written.
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "guarded_picture.h"

namespace {

constexpr int kMaxSide = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    CCopyPictures<> pictures(in, kMaxSide);
    const CGuardedPicture<CColor>& dst = pictures.dst;
    const CGuardedPicture<CColor>& src = pictures.src;
    CMatrixView<CColor>& srcView = pictures.srcView;
    srcView.SetPen(CColor(in.Byte(), in.Byte(), in.Byte()));

    pictures.dstView.TileFrom(srcView);

    std::vector<CColor> expected;
    for (int y = 0; y < dst.Height(); ++y)
        for (int x = 0; x < dst.Width(); ++x)
            expected.push_back(src.Width() && src.Height()
                                   ? src.Inside(x % src.Width(), y % src.Height())
                                   : srcView.m_pen);
    pictures.RequireGuardsIntact();
    RequireExactly(dst, expected);
    return 0;
}
