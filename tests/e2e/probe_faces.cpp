#include "probe_faces.h"

#include <X11/Xutil.h>

std::vector<CRegion> DefaultFaceRegions()
{
    return {{4, 24, 8, 12}, {54, 24, 8, 12}};
}

// A tile face is a lit pink-to-lilac cushion: away from its number and its
// highlight every face pixel has red >= 129, red - green >= 24, green <= 143
// and blue >= 78 for all random colours the renderer can pick. The margins
// below leave room for the display's rounding and still refuse the start-up
// green (0,255,0), the cleared board (20,132,200), and any white, grey or
// black, whose red never exceeds its green by 16.
bool IsFacePixel(int r, int g, int b)
{
    return r >= 110 && r - g >= 16 && g <= 170 && b >= 50;
}

// A few pixels may be off (a border shifting the picture), so not all must match.
bool RegionsShowFaces(const CProbe& probe, Window w, const std::vector<CRegion>& regions)
{
    for (const CRegion& reg : regions) {
        XImage* img = XGetImage(probe.Dpy(), w, reg.x, reg.y, reg.w, reg.h, AllPlanes, ZPixmap);
        if (!img)
            return false;
        int faces = 0;
        for (int y = 0; y < reg.h; ++y)
            for (int x = 0; x < reg.w; ++x) {
                int r, g, b;
                CProbe::SplitPixel(img, XGetPixel(img, x, y), r, g, b);
                faces += IsFacePixel(r, g, b);
            }
        XDestroyImage(img);
        if (faces * 10 < reg.w * reg.h * 9)
            return false;
    }
    return true;
}
