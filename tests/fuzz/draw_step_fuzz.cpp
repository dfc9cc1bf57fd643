// CTile::DrawStep (and Draw, its at-rest frame) with any place, other place,
// step count and block size: the picture receives exactly the blocks the
// position rule asks for, worked out here in 64 bits, and nothing around the
// picture, the face or the background is read or written.
#include <cstdint>
#include <vector>

#include "expected_copy.h"
#include "fuzz_input.h"
#include "guarded_picture.h"
#include "raster/tile.h"

namespace {

constexpr int kMaxSide = 64;
constexpr int kMaxFrames = 16;

const CColor kBackgroundGuard = MarkedPad(CColor(7, 8, 9), 0x3C);

struct CPlace
{
    std::int64_t x, y;
};

// (Q + (Q + ((T - Q) * k) / 9)) / 2 per coordinate, truncating toward zero;
// |T - Q| < 2^32 and |k| <= 2^31, so nothing here leaves 64 bits.
std::int64_t Along(std::int64_t own, std::int64_t other, std::int64_t step)
{
    return (other + (other + ((own - other) * step) / 9)) / 2;
}

class CFrame
{
public:
    explicit CFrame(CFuzzInput& in)
        : m_picture(in.Small(0, kMaxSide), in.Small(0, kMaxSide), kDestinationGuard),
          m_face(in.Small(0, kMaxSide), in.Small(0, kMaxSide), kSourceGuard),
          m_background(in.Small(0, kMaxSide), in.Small(0, kMaxSide), kBackgroundGuard)
    {
        FillSource(m_picture, 1);
        FillSource(m_face, 2);
        FillSource(m_background, 3);
        m_picture.Attach(m_pictureView);
        m_face.Attach(m_tile);
        m_background.Attach(m_backgroundView);
        m_expected = m_picture.Snapshot();
    }

    void Run(CFuzzInput& in)
    {
        m_tile.m_nFlags = in.Byte() & (TILE_HOLE | TILE_SOLID | TILE_MOVABLE);
        m_tile.m_nX = in.Int();
        m_tile.m_nY = in.Int();
        const int w = in.Int(), h = in.Int();
        const bool atRest = in.Flag();
        const CVec2 other(in.Int(), in.Int());
        const int step = in.Int();
        const CPlace own{m_tile.m_nX, m_tile.m_nY};
        if (atRest) {
            m_tile.Draw(m_pictureView, w, h, m_backgroundView);
            Expect(own, w, h);
        } else {
            m_tile.DrawStep(m_pictureView, w, h, other, step, m_backgroundView);
            if (m_tile.m_nFlags & TILE_HOLE) {
                Expect(own, w, h);
                Expect(CPlace{other.x, other.y}, w, h);
            } else {
                Expect(CPlace{Along(own.x, other.x, step), Along(own.y, other.y, step)}, w, h);
            }
        }
        m_picture.RequireGuardsIntact();
        m_face.RequireGuardsIntact();
        m_background.RequireGuardsIntact();
        RequireExactly(m_picture, m_expected);
    }

private:
    // The face from its corner, or the background from the same place.
    void Expect(CPlace at, int w, int h)
    {
        const int dstW = m_picture.Width(), dstH = m_picture.Height();
        if (m_tile.m_nFlags & TILE_SOLID)
            ApplyCopy(m_expected, dstW, m_face,
                      ExpectedCopy(dstW, dstH, m_face.Width(), m_face.Height(), at.x, at.y, w, h,
                                   0, 0));
        else
            ApplyCopy(m_expected, dstW, m_background,
                      ExpectedCopy(dstW, dstH, m_background.Width(), m_background.Height(), at.x,
                                   at.y, w, h, at.x, at.y));
    }

    CGuardedPicture<CColor> m_picture;
    CGuardedPicture<CColor> m_face;
    CGuardedPicture<CColor> m_background;
    CMatrixView<CColor> m_pictureView;
    CMatrixView<CColor> m_backgroundView;
    CTile m_tile;
    std::vector<CColor> m_expected;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput in(data, size);
    CFrame frame(in);
    for (int i = 0; i < kMaxFrames && !in.IsExhausted(); ++i)
        frame.Run(in);
    return 0;
}
