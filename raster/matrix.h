#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "raster/flat_array.h"

// A row table over elements it does not own: element (x, y) is m_rows[y][x],
// reached through one row pointer.  The pen is the value lines are drawn with
// and also the cell that At() hands out for any coordinate outside the matrix,
// so a read outside gives the pen and a write outside lands in it.
template <typename T>
class CMatrixView
{
public:
    CFlatArray<T*> m_rows;
    int m_nWidth = 0;
    int m_nHeight = 0;
    T m_pen{};
    int m_nCurX = 0;
    int m_nCurY = 0;

    CMatrixView() = default;
    virtual ~CMatrixView() = default;

    T* operator[](int y) { return m_rows.m_pData[y]; }
    const T* operator[](int y) const { return m_rows.m_pData[y]; }

    T& At(int x, int y)
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
            return m_pen;
        return m_rows.m_pData[y][x];
    }

    const T& At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
            return m_pen;
        return m_rows.m_pData[y][x];
    }

    void Fill(const T& value)
    {
        for (int y = 0; y < m_nHeight; ++y)
            std::fill_n(m_rows.m_pData[y], m_nWidth, value);
    }

    // Repeats src from this matrix's top-left corner; an empty source spreads
    // its pen instead.
    void TileFrom(const CMatrixView<T>& src)
    {
        if (src.m_nWidth == 0 || src.m_nHeight == 0) {
            Fill(src.m_pen);
            return;
        }
        for (int y = 0; y < m_nHeight; ++y) {
            T* out = m_rows.m_pData[y];
            const T* in = src.m_rows.m_pData[y % src.m_nHeight];
            for (int x = 0; x < m_nWidth; x += src.m_nWidth)
                std::copy_n(in, std::min(src.m_nWidth, m_nWidth - x), out + x);
        }
    }

    void SetPen(const T& value) { m_pen = value; }

    void MoveTo(int x, int y)
    {
        m_nCurX = x;
        m_nCurY = y;
    }

    // Bresenham from the cursor to (x1, y1), both ends plotted.  Plotting goes
    // through At(), so a point outside lands in the pen cell, which already
    // holds the pen: clipping needs no test of its own.  The distances and
    // the error term are 64-bit, since ends far apart in the int range are
    // more than an int apart; the cursor itself never passes its target.
    void LineTo(int x1, int y1)
    {
        std::int64_t dx = std::int64_t(x1) - m_nCurX;
        std::int64_t dy = std::int64_t(y1) - m_nCurY;
        int sx = 1, sy = 1;
        if (dx < 0) { dx = -dx; sx = -1; }
        if (dy < 0) { dy = -dy; sy = -1; }
        std::int64_t err = 0;
        if (dx >= dy) {
            const std::int64_t half = dx / 2;
            while (m_nCurX != x1) {
                At(m_nCurX, m_nCurY) = m_pen;
                err += dy;
                if (err > half) { m_nCurY += sy; err -= dx; }
                m_nCurX += sx;
            }
        } else {
            const std::int64_t half = dy / 2;
            while (m_nCurY != y1) {
                At(m_nCurX, m_nCurY) = m_pen;
                err += dx;
                if (err > half) { m_nCurX += sx; err -= dy; }
                m_nCurY += sy;
            }
        }
        At(m_nCurX, m_nCurY) = m_pen;
    }

    // Copies the w x h block of src at (sx, sy) to (x, y), clipped against
    // both matrices once, then row by row.  A negative w or h means the
    // source's full width or height.  The clipping works in 64 bits: a sum
    // of two coordinates near the ends of the int range must not wrap into
    // a rectangle that passes the tests.
    void Blit(const CMatrixView<T>& src, int x, int y, int w, int h, int sx, int sy)
    {
        std::int64_t left = x, top = y, cols = w, rows = h, fromX = sx, fromY = sy;
        if (cols < 0) cols = src.m_nWidth;
        if (rows < 0) rows = src.m_nHeight;
        if (left >= m_nWidth || top >= m_nHeight || left + cols <= 0 || top + rows <= 0)
            return;
        // A negative destination cuts the block's left or top and keeps
        // source and destination aligned.
        if (left < 0) { fromX -= left; cols += left; left = 0; }
        if (top < 0) { fromY -= top; rows += top; top = 0; }
        if (left + cols > m_nWidth) cols = m_nWidth - left;
        if (top + rows > m_nHeight) rows = m_nHeight - top;
        if (fromX < 0) { left -= fromX; cols += fromX; fromX = 0; }
        if (fromY < 0) { top -= fromY; rows += fromY; fromY = 0; }
        if (fromX + cols > src.m_nWidth) cols = src.m_nWidth - fromX;
        if (fromY + rows > src.m_nHeight) rows = src.m_nHeight - fromY;
        if (cols <= 0 || rows <= 0)
            return;
        // Both rectangles now lie inside their matrices: no test per row.
        for (std::int64_t j = 0; j < rows; ++j)
            std::copy_n(src.m_rows.m_pData[fromY + j] + fromX, cols,
                        m_rows.m_pData[top + j] + left);
    }
};

// A view that owns its elements in one row-major array.
template <typename T>
class CMatrix : public CMatrixView<T>
{
public:
    CFlatArray<T> m_storage;

    CMatrix() = default;
    ~CMatrix() override { m_storage.Release(); }

    // True when the matrix has exactly the requested shape afterwards.  The
    // same element count keeps the old elements in storage order; any shape
    // that cannot be held (negative, 0 rows of non-zero width, more elements
    // than an int counts) leaves the matrix empty.
    bool Resize(int width, int height)
    {
        this->m_nCurX = 0;
        this->m_nCurY = 0;
        if (width == this->m_nWidth && height == this->m_nHeight)
            return true;
        // A negative side can never be held; refuse it before the product
        // of two negatives turns into a real (possibly huge) allocation.
        if (width < 0 || height < 0) {
            Free();
            return false;
        }
        const std::int64_t wide = std::int64_t(width) * height;
        if (wide > std::numeric_limits<int>::max() || wide < std::numeric_limits<int>::min()) {
            Free();
            return false;
        }
        const int n = static_cast<int>(wide);
        try {
            m_storage.Resize(n);
            this->m_rows.Resize(height);
        } catch (...) {
            Free();
            throw;
        }
        this->m_nHeight = this->m_rows.m_nCount;
        this->m_nWidth = this->m_nHeight ? m_storage.m_nCount / this->m_nHeight : 0;
        if (this->m_nWidth == width && this->m_nHeight == height &&
            this->m_nWidth * this->m_nHeight == n) {
            for (int y = 0; y < this->m_nHeight; ++y)
                this->m_rows.m_pData[y] = m_storage.m_pData + std::int64_t(y) * this->m_nWidth;
            return true;
        }
        Free();
        return false;
    }

    // Releases storage and row table; pen and cursor stay.
    void Free()
    {
        m_storage.Release();
        this->m_rows.Release();
        this->m_nWidth = 0;
        this->m_nHeight = 0;
    }

    // Trades everything with another matrix, storage and row table included,
    // without copying or allocating an element.
    void SwapContents(CMatrix& other) noexcept
    {
        m_storage.Swap(other.m_storage);
        this->m_rows.Swap(other.m_rows);
        std::swap(this->m_nWidth, other.m_nWidth);
        std::swap(this->m_nHeight, other.m_nHeight);
        std::swap(this->m_pen, other.m_pen);
        std::swap(this->m_nCurX, other.m_nCurX);
        std::swap(this->m_nCurY, other.m_nCurY);
    }
};
