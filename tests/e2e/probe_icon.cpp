/*
 * Prints how many pixels of a window's icon differ from a PNG. The picture is loaded first,
 * because its width and height choose which of the icon's sizes is compared; the property is then
 * walked from one size to the next until one matches. A count above zero still returns 0, so the
 * caller has to read the printed number.
 */
#include "probe_icon.h"

#include "probe_display.h"

#include <X11/Xatom.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// REF as 8-bit RGBA, row by row.
bool LoadRgba(const char* path, int& w, int& h, std::vector<std::uint8_t>& rgba)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path))
        return false;
    image.format = PNG_FORMAT_RGBA;
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// The window's _NET_WM_ICON: width, height, then width x height ARGB pixels,
// for each size it offers.
std::vector<unsigned long> IconProperty(const CProbe& probe, Window w)
{
    std::vector<unsigned long> out;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Atom icon = XInternAtom(probe.Dpy(), "_NET_WM_ICON", False);
    // The length counts 32-bit units, so at most 1048576 values arrive. A longer property is cut
    // there, and RunIcon stops at the size that is no longer complete.
    if (XGetWindowProperty(probe.Dpy(), w, icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
        // Xlib hands over format 32 data as an array of longs, even where a long has 64 bits, so
        // the values can't be read as 32-bit integers.
        if (format == 32) {
            const unsigned long* values = reinterpret_cast<unsigned long*>(data);
            out.assign(values, values + count);
        }
        XFree(data);
    }
    return out;
}

} // namespace

int RunIcon(unsigned long window, const char* refPath)
{
    CProbe probe;
    int w = 0, h = 0;
    std::vector<std::uint8_t> ref;
    if (!probe.IsOpen() || !LoadRgba(refPath, w, h, ref)) {
        std::fprintf(stderr, "x11probe: cannot read %s\n", refPath);
        return 1;
    }
    const std::vector<unsigned long> icon = IconProperty(probe, window);
    // Each size takes 2 + width x height values: after a 16x16 icon at 0 the next starts at 258,
    // and after a 32x32 one there at 1284.
    for (size_t at = 0; at + 2 <= icon.size();) {
        const unsigned long iw = icon[at], ih = icon[at + 1];
        const size_t n = iw * ih;
        if (at + 2 + n > icon.size())
            break;
        if (static_cast<int>(iw) == w && static_cast<int>(ih) == h) {
            long differ = 0;
            for (size_t i = 0; i < n; ++i) {
                const unsigned long argb = icon[at + 2 + i];
                const std::uint8_t* p = &ref[i * 4];
                const int a = static_cast<int>(argb >> 24 & 0xff);
                const bool sameColour = static_cast<int>(argb >> 16 & 0xff) == p[0] &&
                                        static_cast<int>(argb >> 8 & 0xff) == p[1] &&
                                        static_cast<int>(argb & 0xff) == p[2];
                // Colour counts only at full opacity: two pixels of alpha 128, one red and one
                // blue, are equal here.
                differ += a != p[3] || (a == 255 && !sameColour);
            }
            std::printf("%ld\n", differ);
            return 0;
        }
        at += 2 + n;
    }
    std::fprintf(stderr, "x11probe: window 0x%lx has no %dx%d icon\n", window, w, h);
    return 1;
}
