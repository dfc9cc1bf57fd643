#pragma once

#include <cstdint>

// One pixel exactly as a 32-bit top-down bitmap stores it: blue, green, red,
// pad.  Images and the display's bitmap share this layout, so pixels move
// between them as whole words.
struct CColor
{
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t pad = 0;

    constexpr CColor() = default;
    constexpr CColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : b(blue), g(green), r(red), pad(0) {}

    void Set(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        r = red;
        g = green;
        b = blue;
    }

    // Each channel times f, truncated toward zero and kept to its low 8 bits;
    // the pad byte is carried over.
    CColor operator*(double f) const
    {
        CColor out = *this;
        out *= f;
        return out;
    }

    CColor& operator*=(double f)
    {
        r = Scale(r, f);
        g = Scale(g, f);
        b = Scale(b, f);
        return *this;
    }

    // 8-bit sums that wrap at 256; the pad byte is the left operand's.
    CColor operator+(const CColor& o) const
    {
        CColor out = *this;
        out.r = static_cast<std::uint8_t>(r + o.r);
        out.g = static_cast<std::uint8_t>(g + o.g);
        out.b = static_cast<std::uint8_t>(b + o.b);
        return out;
    }

    friend bool operator==(const CColor& a, const CColor& c)
    {
        return a.b == c.b && a.g == c.g && a.r == c.r && a.pad == c.pad;
    }
    friend bool operator!=(const CColor& a, const CColor& c) { return !(a == c); }

private:
    static std::uint8_t Scale(std::uint8_t c, double f)
    {
        return static_cast<std::uint8_t>(static_cast<std::int64_t>(c * f) & 0xFF);
    }
};

static_assert(sizeof(CColor) == 4, "a pixel is one 32-bit word");
static_assert(alignof(CColor) <= 4, "a pixel is one 32-bit word");

inline constexpr CColor kWhite{255, 255, 255};
inline constexpr CColor kGrey{127, 127, 127};
inline constexpr CColor kBlack{0, 0, 0};
inline constexpr CColor kRed{255, 0, 0};
inline constexpr CColor kGreen{0, 255, 0};
inline constexpr CColor kBlue{0, 0, 255};
inline constexpr CColor kCyan{0, 255, 255};
inline constexpr CColor kMagenta{255, 0, 255};
inline constexpr CColor kYellow{255, 255, 0};
inline constexpr CColor kBoardBackground{20, 132, 200};
