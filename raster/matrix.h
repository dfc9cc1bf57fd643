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
    // holds the pen: clipping needs no test of its own.
    void LineTo(int x1, int y1)
    {
        int dx = x1 - m_nCurX, sx = 1;
        if (dx < 0) { dx = -dx; sx = -1; }
        int dy = y1 - m_nCurY, sy = 1;
        if (dy < 0) { dy = -dy; sy = -1; }
        int err = 0;
        if (dx >= dy) {
            const int half = dx / 2;
            while (m_nCurX != x1) {
                At(m_nCurX, m_nCurY) = m_pen;
                err += dy;
                if (err > half) { m_nCurY += sy; err -= dx; }
                m_nCurX += sx;
            }
        } else {
            const int half = dy / 2;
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
    // source's full width or height.
    void Blit(const CMatrixView<T>& src, int x, int y, int w, int h, int sx, int sy)
    {
        if (w < 0) w = src.m_nWidth;
        if (h < 0) h = src.m_nHeight;
        if (x >= m_nWidth || y >= m_nHeight || x + w <= 0 || y + h <= 0)
            return;
        // A negative destination cuts the block's left or top and keeps
        // source and destination aligned.
        if (x < 0) { sx -= x; w += x; x = 0; }
        if (y < 0) { sy -= y; h += y; y = 0; }
        if (x + w > m_nWidth) w = m_nWidth - x;
        if (y + h > m_nHeight) h = m_nHeight - y;
        if (sx < 0) { x -= sx; w += sx; sx = 0; }
        if (sy < 0) { y -= sy; h += sy; sy = 0; }
        if (sx + w > src.m_nWidth) w = src.m_nWidth - sx;
        if (sy + h > src.m_nHeight) h = src.m_nHeight - sy;
        if (w <= 0 || h <= 0)
            return;
        for (int j = 0; j < h; ++j)
            std::copy_n(src.m_rows.m_pData[sy + j] + sx, w, m_rows.m_pData[y + j] + x);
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
