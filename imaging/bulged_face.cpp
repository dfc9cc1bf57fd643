#include "imaging/bulged_face.h"

#include <cmath>

#include "imaging/shader.h"
#include "raster/flat_array.h"
#include "raster/vex_rand.h"

CImage g_faceImage;

namespace {

constexpr double kInv255 = 1.0 / 255.0;
constexpr double kExponent = 300.0;

// What a face's pixel needs from its position alone: the clamped n.l and the
// highlight power.  Both depend only on the tile size and the fixed light, so
// they are worked out once per size; the eight draws only tint them.
class CFaceShape
{
public:
    int m_nWidth = -1;
    int m_nHeight = -1;
    CFlatArray<double> m_diffuse;
    CFlatArray<double> m_highlight;

    void Fit(int width, int height, const CVec3& light)
    {
        if (width == m_nWidth && height == m_nHeight)
            return;
        m_nWidth = -1;  // stays unusable should an allocation fail below
        const int count = width > 0 && height > 0 ? width * height : 0;
        m_diffuse.Resize(count);
        m_highlight.Resize(count);
        const double radius = 1.5 * std::sqrt(double(width * width + height * height));
        for (int y = 0, i = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x, ++i) {
                const CVec3 normal = FaceNormal(x - width / 2, y - height / 2, radius);
                // The same steps as CPhongShader::Shade, so the cached values
                // are bit for bit the ones the shader would compute.
                const double nl = Dot(light, normal);
                m_diffuse[i] = nl < 0.0 ? 0.0 : nl;
                m_highlight[i] = std::pow(CPhongShader::MirrorTowardsEye(light, normal, nl), kExponent);
            }
        }
        m_nWidth = width;
        m_nHeight = height;
    }

private:
    // The face is a cap of a sphere of the given radius seen from the front.
    static CVec3 FaceNormal(int dx, int dy, double radius)
    {
        const double rho = std::sqrt(double(dx * dx + dy * dy));
        CVec3 normal(0.0, 0.0, -1.0);
        if (rho < radius)
            normal = CVec3(dx, dy, -std::sqrt(radius * radius - rho * rho));
        normal.Normalize();
        return normal;
    }
};

CFaceShape s_shape;

CColorF ToColorF(const CColor& c)
{
    return {static_cast<float>(c.b * kInv255), static_cast<float>(c.g * kInv255),
            static_cast<float>(c.r * kInv255)};
}

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(static_cast<int>(channel * 255.0));
}

}  // namespace

void RenderBulgedFace(CImage& image)
{
    CPhongShader shader;
    CVec3 light(-1.0, -1.0, -4.0);
    shader.m_lightDir = light / light.Length();

    // The order of the eight draws is part of every board's look.
    CColor lightOffset;
    lightOffset.b = static_cast<std::uint8_t>(VexRand() % 100);
    lightOffset.g = static_cast<std::uint8_t>(VexRand() % 100);
    lightOffset.r = static_cast<std::uint8_t>(VexRand() % 10);
    shader.m_lightColor = ToColorF(CColor(220, 150, 150) + lightOffset);
    shader.m_exponent = kExponent;
    shader.m_ks = 0.5 + 0.002 * (VexRand() % 100);
    shader.m_kd = 0.5 + 0.002 * (VexRand() % 100);
    shader.m_ambient = CColorF(0.1f, 0.1f, 0.2f);
    CColor surfaceOffset;
    surfaceOffset.b = static_cast<std::uint8_t>(VexRand() % 30);
    surfaceOffset.g = static_cast<std::uint8_t>(VexRand() % 30);
    surfaceOffset.r = static_cast<std::uint8_t>(VexRand() % 55);
    const CColorF surface = ToColorF(CColor(200, 150, 200) + surfaceOffset);

    const int width = image.m_nWidth;
    const int height = image.m_nHeight;
    if (width <= 0 || height <= 0)
        return;
    s_shape.Fit(width, height, shader.m_lightDir);

    // CPhongShader::Shade spelled out over the cached terms: the surface
    // times the light is the same for every pixel, the rest keeps the
    // shader's order of operations exactly.
    const CColorF tint = surface * shader.m_lightColor;
    for (int y = 0, i = 0; y < height; ++y) {
        CColor* row = image[y];
        for (int x = 0; x < width; ++x, ++i) {
            CColorF lit = (tint * s_shape.m_diffuse[i]) * shader.m_kd + shader.m_ambient;
            // A zero highlight adds exactly nothing to a sum already capped.
            if (s_shape.m_highlight[i] != 0.0)
                lit = lit + (shader.m_lightColor * s_shape.m_highlight[i]) * shader.m_ks;
            CColor& pixel = row[x];
            pixel.r = ToByte(lit.r);
            pixel.g = ToByte(lit.g);
            pixel.b = ToByte(lit.b);
            pixel.pad = 0;
        }
    }
}
