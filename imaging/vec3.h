#pragma once

#include <cmath>

// A direction or normal in double precision; a plain value.
struct CVec3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    CVec3() = default;
    CVec3(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static double Dot(const CVec3& a, const CVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

    double Length() const
    {
        const double squares = x * x + y * y + z * z;
        return squares > 0.0 ? std::sqrt(squares) : 0.0;
    }

    // Leaves a zero vector as it is and says so.
    bool Normalize()
    {
        if (x * x + y * y + z * z == 0.0)
            return false;
        const double length = Length();
        x /= length;
        y /= length;
        z /= length;
        return true;
    }

    // A zero divisor returns the vector unchanged.
    CVec3 operator/(double s) const
    {
        if (s == 0.0)
            return *this;
        return {x / s, y / s, z / s};
    }
};

inline double Dot(const CVec3& a, const CVec3& b) { return CVec3::Dot(a, b); }
