#include "imaging/shader.h"

#include <cmath>

CShader::CShader() : m_lightDir(0.0, 0.0, -1.0)
{
    m_lightDir.Normalize();
}

CColorF CShader::ShadeEx(const CVec3& normal, const CColorF& color, int, int, int) const
{
    return Shade(normal, color);
}

CLambertShader::CLambertShader() : m_ambient(CColorF() * 0.2) {}

CColorF CLambertShader::Shade(const CVec3& normal, const CColorF& color) const
{
    double d = Dot(m_lightDir, normal);
    if (d < 0.0)
        d = 0.0;
    return ((color * m_lightColor) * d) * m_kd + m_ambient;
}

CPhongShader::CPhongShader()
{
    m_kd = 0.5;
}

CColorF CPhongShader::Shade(const CVec3& normal, const CColorF& color) const
{
    const CColorF diffuse = CLambertShader::Shade(normal, color);
    // The highlight does not look at the sign of n.l: a normal facing away
    // from the light can still mirror it towards the eye.
    const double nl = Dot(m_lightDir, normal);
    const double power = std::pow(MirrorTowardsEye(m_lightDir, normal, nl), m_exponent);
    return diffuse + (m_lightColor * power) * m_ks;
}
