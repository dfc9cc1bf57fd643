// Blit with any destination place, block size and source place: only the
// clipped block may change, exactly as an aligned copy, and nothing around
// either picture is read or written.
#include <cstdint>
#include <vector>

#include "expected_copy.h"
#include "fuzz_input.h"
#include "guarded_picture.h"

namespace {

constexpr int kMaxSide = 64;
constexpr int kMaxBlits = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    CCopyPictures<> pictures(in, kMaxSide);
    const CGuardedPicture<CColor>& dst = pictures.dst;
    const CGuardedPicture<CColor>& src = pictures.src;
    std::vector<CColor> expected = dst.Snapshot();

    for (int i = 0; i < kMaxBlits && !in.IsExhausted(); ++i) {
        const int x = in.Int(), y = in.Int(), w = in.Int(), h = in.Int();
        const int sx = in.Int(), sy = in.Int();
        pictures.dstView.Blit(pictures.srcView, x, y, w, h, sx, sy);
        ApplyCopy(expected, dst.Width(), src,
                  ExpectedCopy(dst.Width(), dst.Height(), src.Width(), src.Height(), x, y, w, h,
                               sx, sy));
        pictures.RequireGuardsIntact();
        RequireExactly(dst, expected);
    }
    return 0;
}
