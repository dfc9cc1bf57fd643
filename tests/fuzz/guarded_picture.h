#pragma once

#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "raster/color.h"
#include "raster/matrix.h"

// A width x height picture in the middle of a larger buffer whose frame holds
// a guard value no drawing ever produces.  A view attached to it writes only
// inside; a write outside changes a guard and a read outside brings a guard
// value into the picture, so both show without help from the sanitizers.
template <typename T>
class CGuardedPicture
{
public:
    // Wide enough for an off-by-a-few or a row pointer one step off.
    static constexpr int kMargin = 8;

    CGuardedPicture(int width, int height, const T& guard)
        : m_nWidth(width), m_nHeight(height), m_nStride(width + 2 * kMargin), m_guard(guard),
          m_buffer(std::size_t(m_nStride) * (height + 2 * kMargin), guard)
    {
    }

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    T& Inside(int x, int y) { return m_buffer[Index(x, y)]; }
    const T& Inside(int x, int y) const { return m_buffer[Index(x, y)]; }

    // Points the view's row table into the picture; the view must own no
    // elements of its own (a fresh view, or a fresh CTile).
    void Attach(CMatrixView<T>& view)
    {
        view.m_rows.Resize(m_nHeight);
        for (int y = 0; y < m_nHeight; ++y)
            view.m_rows[y] = &Inside(0, y);
        view.m_nWidth = m_nWidth;
        view.m_nHeight = m_nHeight;
    }

    // The inside as plain values, row by row, for an expected picture.
    std::vector<T> Snapshot() const
    {
        std::vector<T> out;
        out.reserve(std::size_t(m_nWidth) * m_nHeight);
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = 0; x < m_nWidth; ++x)
                out.push_back(Inside(x, y));
        return out;
    }

    void RequireGuardsIntact() const
    {
        const int rows = m_nHeight + 2 * kMargin;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < m_nStride; ++c) {
                const bool inside = r >= kMargin && r < kMargin + m_nHeight && c >= kMargin &&
                                    c < kMargin + m_nWidth;
                if (!inside)
                    Require(m_buffer[std::size_t(r) * m_nStride + c] == m_guard,
                            "a guard pixel around the picture changed");
            }
    }

private:
    std::size_t Index(int x, int y) const
    {
        return std::size_t(y + kMargin) * m_nStride + (x + kMargin);
    }

    int m_nWidth;
    int m_nHeight;
    int m_nStride;
    T m_guard;
    std::vector<T> m_buffer;
};

// Pixels no drawing makes: every picture the targets fill has pad byte 0.
inline constexpr CColor MarkedPad(CColor c, std::uint8_t pad)
{
    c.pad = pad;
    return c;
}
inline constexpr CColor kDestinationGuard = MarkedPad(CColor(1, 2, 3), 0xD5);
inline constexpr CColor kSourceGuard = MarkedPad(CColor(4, 5, 6), 0x5E);

// Every pixel of a source different, tagged so pictures cannot be mixed up.
inline CColor SourcePixel(int x, int y, std::uint8_t tag)
{
    return CColor(std::uint8_t(x * 7 + y), std::uint8_t(y * 5 + x), tag);
}

inline void FillSource(CGuardedPicture<CColor>& picture, std::uint8_t tag)
{
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Inside(x, y) = SourcePixel(x, y, tag);
}

// Nothing a drawing copies from a source may ever equal a guard value.
inline void RequireExactly(const CGuardedPicture<CColor>& picture, const std::vector<CColor>& expected)
{
    const std::vector<CColor> actual = picture.Snapshot();
    Require(actual == expected, "the picture differs from the expected one");
}

// What the copy targets draw with: a destination and a source of fuzzed
// sizes up to maxSide (destination first), each filled with its own tagged
// pattern inside its own guards, and the views on them that the code under
// test works on (the destination's may be a cell of the board).
template <typename TDstView = CMatrixView<CColor>>
struct CCopyPictures
{
    CGuardedPicture<CColor> dst;
    CGuardedPicture<CColor> src;
    TDstView dstView;
    CMatrixView<CColor> srcView;

    CCopyPictures(CFuzzInput& in, int maxSide)
        : dst(in.Small(0, maxSide), in.Small(0, maxSide), kDestinationGuard),
          src(in.Small(0, maxSide), in.Small(0, maxSide), kSourceGuard)
    {
        FillSource(dst, 1);
        FillSource(src, 2);
        dst.Attach(dstView);
        src.Attach(srcView);
    }

    void RequireGuardsIntact() const
    {
        dst.RequireGuardsIntact();
        src.RequireGuardsIntact();
    }
};
