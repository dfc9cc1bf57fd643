// CTile::Grab with any cell place and block size: the cell's own picture
// receives exactly the aligned, clipped block of the source, and nothing
// around either picture is read or written.
#include <cstdint>
#include <vector>

#include "expected_copy.h"
#include "fuzz_input.h"
#include "guarded_picture.h"
#include "raster/tile.h"

namespace {

constexpr int kMaxSide = 64;
constexpr int kMaxGrabs = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    CCopyPictures<CTile> pictures(in, kMaxSide);
    const CGuardedPicture<CColor>& face = pictures.dst;
    const CGuardedPicture<CColor>& source = pictures.src;
    CTile& tile = pictures.dstView;
    std::vector<CColor> expected = face.Snapshot();

    for (int i = 0; i < kMaxGrabs && !in.IsExhausted(); ++i) {
        tile.m_nX = in.Int();
        tile.m_nY = in.Int();
        const int w = in.Int(), h = in.Int();
        tile.Grab(pictures.srcView, w, h);
        // The cell's pixel (i, j) comes from the source at (m_nX + i, m_nY + j).
        ApplyCopy(expected, face.Width(), source,
                  ExpectedCopy(face.Width(), face.Height(), source.Width(), source.Height(), 0,
                               0, w, h, tile.m_nX, tile.m_nY));
        pictures.RequireGuardsIntact();
        RequireExactly(face, expected);
    }
    return 0;
}
