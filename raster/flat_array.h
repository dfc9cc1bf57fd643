#pragma once

#include <new>
#include <utility>

// An owning array of T whose only size operation throws the contents away and
// allocates anew, unless the count stays the same.  New elements are
// default-constructed, so plain types (int, float, pointers) start undefined.
template <typename T>
class CFlatArray
{
public:
    T* m_pData = nullptr;
    int m_nCount = 0;

    CFlatArray() = default;
    ~CFlatArray() { Release(); }
    CFlatArray(const CFlatArray&) = delete;
    CFlatArray& operator=(const CFlatArray&) = delete;

    // Same count (or a negative one) keeps the elements and their values.
    // A failed allocation leaves the array empty before the exception leaves.
    void Resize(int n)
    {
        if (n < 0 || n == m_nCount)
            return;
        Release();
        if (n == 0)
            return;
        try {
            m_pData = new T[static_cast<std::size_t>(n)];
        } catch (...) {
            m_pData = nullptr;
            throw;
        }
        m_nCount = n;
    }

    void Assign(int n, const T& value)
    {
        Resize(n);
        for (int i = 0; i < m_nCount; ++i)
            m_pData[i] = value;
    }

    void Release()
    {
        delete[] m_pData;
        m_pData = nullptr;
        m_nCount = 0;
    }

    // Trades storage with another array: no element is copied or allocated.
    void Swap(CFlatArray& other) noexcept
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nCount, other.m_nCount);
    }

    T& operator[](int i) { return m_pData[i]; }
    const T& operator[](int i) const { return m_pData[i]; }
};
