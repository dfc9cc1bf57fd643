#include "imaging/bulged_face.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "imaging/shader.h"
#include "imaging/vector_clones.h"
#include "raster/flat_array.h"
#include "raster/vex_rand.h"

CImage g_faceImage;

namespace {

constexpr double kInv255 = 1.0 / 255.0;
constexpr double kExponent = 300.0;

// What a face's pixel needs from its position alone: the clamped n.l and the
// highlight power.  Both depend only on the tile size and the light, which
// every face shares, so they are worked out once per size; the eight draws
// only tint them.
class CFaceShape
{
public:
    int m_nWidth = -1;
    int m_nHeight = -1;
    CFlatArray<double> m_diffuse;
    CFlatArray<double> m_highlight;
    CFlatArray<std::uint32_t> m_row;

    void Fit(int width, int height, const CVec3& light)
    {
        if (width == m_nWidth && height == m_nHeight)
            return;
        m_nWidth = -1;  // stays unusable should an allocation fail below
        const int count = width * height;
        m_diffuse.Resize(count);
        m_highlight.Resize(count);
        m_row.Resize(width);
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

static_assert(std::is_trivially_copyable_v<CColor>, "pixels are written as words");

CFaceShape s_shape;

CColorF ToColorF(const CColor& c)
{
    return {static_cast<float>(c.b * kInv255), static_cast<float>(c.g * kInv255),
            static_cast<float>(c.r * kInv255)};
}

std::uint32_t ToByte(float channel)
{
    return static_cast<std::uint32_t>(static_cast<int>(channel * 255.0));
}

// The pixel's bytes blue, green, red, pad 0 as one word in memory order (the
// game runs on little-endian machines only).
std::uint32_t Pack(const CColorF& lit)
{
    return ToByte(lit.b) | ToByte(lit.g) << 8 | ToByte(lit.r) << 16;
}

// One row of CPhongShader::Shade over the cached terms, in the shader's own
// operations and order; without branches it vectorises, and where the
// processor has wider vectors a second copy uses them (plain multiplies and
// adds either way, never fused, so the bytes are the same).
IMAGING_VECTOR_CLONES
void ShadeRow(const double* diffuse, const double* highlight, std::uint32_t* out, int width,
              const CColorF& tint, const CPhongShader& shader)
{
    const CColorF light = shader.m_lightColor;
    const CColorF ambient = shader.m_ambient;
    const double kd = shader.m_kd;
    const double ks = shader.m_ks;
    for (int x = 0; x < width; ++x)
        out[x] = Pack((tint * diffuse[x]) * kd + ambient + (light * highlight[x]) * ks);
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

    // The surface times the light is the same for every pixel.
    const CColorF tint = surface * shader.m_lightColor;
    const double* diffuse = s_shape.m_diffuse.m_pData;
    const double* highlight = s_shape.m_highlight.m_pData;
    std::uint32_t* packed = s_shape.m_row.m_pData;
    for (int y = 0; y < height; ++y, diffuse += width, highlight += width) {
        ShadeRow(diffuse, highlight, packed, width, tint, shader);
        std::memcpy(static_cast<void*>(image[y]), packed, sizeof(CColor) * width);
    }
}
