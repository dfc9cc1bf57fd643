#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads the fuzzer's bytes as the arguments of one call after another.  Once
// the bytes run out every read gives 0, so any input is a complete run.
class CFuzzInput
{
public:
    CFuzzInput(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nSize(size) {}

    bool IsExhausted() const { return m_nPos >= m_nSize; }

    std::uint8_t Byte() { return m_nPos < m_nSize ? m_pData[m_nPos++] : 0; }

    // Any int, INT_MIN and INT_MAX included: four bytes, little-endian.
    int Int()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= std::uint32_t(Byte()) << (8 * i);
        std::int32_t value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // lo..hi from one byte; for sizes, whose cost grows with the number.
    int Small(int lo, int hi) { return lo + Byte() % (hi - lo + 1); }

    bool Flag() { return (Byte() & 1) != 0; }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPos = 0;
};
