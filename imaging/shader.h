#pragma once

#include "imaging/color_f.h"
#include "imaging/vec3.h"

// A light model: turns a unit normal and a surface colour into a lit colour.
// The eye looks along +z from the negative side, so normals facing it have a
// negative z; m_lightDir points from the surface towards the light.  The
// face renderer takes the same steps from cached values instead of calling
// Shade per pixel; the tests hold it to what these shaders compute.
class CShader
{
public:
    CColorF m_lightColor;
    CVec3 m_lightDir;
    CVec3 m_reserved; // zero, read by no light model; only the tests look at it

    CShader();
    virtual ~CShader() = default;

    // The three trailing arguments are accepted for callers that carry extra
    // context and are ignored.  No caller in the game: only the tests use it.
    virtual CColorF ShadeEx(const CVec3& normal, const CColorF& color, int, int, int) const;
    virtual CColorF Shade(const CVec3& normal, const CColorF& color) const = 0;
};

// Diffuse light plus a constant ambient colour that the surface does not tint.
class CLambertShader : public CShader
{
public:
    double m_kd = 0.8;
    CColorF m_ambient;

    CLambertShader();
    CColorF Shade(const CVec3& normal, const CColorF& color) const override;
};

// Lambert plus a highlight in the light's own colour.
class CPhongShader : public CLambertShader
{
public:
    double m_ks = 0.3;
    double m_exponent = 10.0;

    CPhongShader();
    CColorF Shade(const CVec3& normal, const CColorF& color) const override;

    // The highlight strength before pow: the mirror direction's component
    // towards the eye, taken from the unclamped n.l, never below 0.
    static double MirrorTowardsEye(const CVec3& light, const CVec3& normal, double nl)
    {
        const double s = light.z - 2.0 * nl * normal.z;
        return s < 0.0 ? 0.0 : s;
    }
};
