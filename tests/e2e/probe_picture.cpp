/*
 * Runs the picture commands: RunPictureCommand picks one by its name and number of arguments,
 * fills CPictures from PNG files, and prints a result or writes another PNG. The grab and
 * catch-solved commands take their pixels from the X display instead. Grabs, files and crops all
 * end up as packed 8-bit RGB without row padding, which lets the helpers compare and copy them as
 * plain bytes. The helpers report failure as false, which becomes exit status 1.
 */
#include "probe_picture.h"

#include "probe_areas.h"

#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include <unistd.h>

bool GrabWindow(const CProbe& probe, Window w, CPicture& pic)
{
    XWindowAttributes attr;
    if (!XGetWindowAttributes(probe.Dpy(), w, &attr))
        return false;
    XImage* img = XGetImage(probe.Dpy(), w, 0, 0, attr.width, attr.height, AllPlanes, ZPixmap);
    if (!img)
        return false;
    pic.w = attr.width;
    pic.h = attr.height;
    // The cast makes the product a size_t before it is multiplied out, so a large screen can't
    // overflow an int.
    pic.rgb.assign(static_cast<size_t>(pic.w) * pic.h * 3, 0);
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            int r, g, b;
            CProbe::SplitPixel(img, XGetPixel(img, x, y), r, g, b);
            std::uint8_t* p = pic.At(x, y);
            p[0] = static_cast<std::uint8_t>(r);
            p[1] = static_cast<std::uint8_t>(g);
            p[2] = static_cast<std::uint8_t>(b);
        }
    XDestroyImage(img);
    return true;
}

bool LoadPng(const std::string& path, CPicture& pic)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGB;
    pic.w = static_cast<int>(image.width);
    pic.h = static_cast<int>(image.height);
    // The zeros show through a PNG with transparency: given no background colour, libpng
    // composites onto what the buffer holds, so clear pixels come out black.
    pic.rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, pic.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

bool SavePng(const std::string& path, const CPicture& pic)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pic.w);
    image.height = static_cast<png_uint_32>(pic.h);
    image.format = PNG_FORMAT_RGB;
#ifdef PNG_IMAGE_FLAG_FAST
    image.flags = PNG_IMAGE_FLAG_FAST;  // tests write many pictures and keep few
#endif
    return png_image_write_to_file(&image, path.c_str(), 0, pic.rgb.data(), 0, nullptr) != 0;
}

namespace {

bool Load(const char* path, CPicture& pic)
{
    if (LoadPng(path, pic))
        return true;
    std::fprintf(stderr, "x11probe: cannot read %s\n", path);
    return false;
}

bool Save(const char* path, const CPicture& pic)
{
    if (SavePng(path, pic))
        return true;
    std::fprintf(stderr, "x11probe: cannot write %s\n", path);
    return false;
}

int Grab(const char* window, const char* out)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    // Base 0 takes the window's number in hexadecimal with 0x, as the probe's other commands print
    // it, or in decimal.
    Window w = std::strcmp(window, "root") == 0 ? probe.Root() : std::strtoul(window, nullptr, 0);
    CPicture pic;
    if (!GrabWindow(probe, w, pic)) {
        std::fprintf(stderr, "x11probe: cannot grab window %s\n", window);
        return 1;
    }
    return Save(out, pic) ? 0 : 1;
}

bool Crop(const CPicture& in, int x0, int y0, int w, int h, CPicture& out)
{
    // The rectangle is never clipped: in a picture 100 wide, x0 = 90 with w = 20 fails, as 110 is
    // past the edge. A failed call leaves out untouched.
    if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > in.w || y0 + h > in.h)
        return false;
    out.w = w;
    out.h = h;
    out.rgb.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::memcpy(out.At(0, y), in.At(x0, y0 + y), static_cast<size_t>(w) * 3);
    return true;
}

// Pixels that differ in any channel; pictures of different sizes differ in
// all the pixels of the larger one.
long Differ(const CPicture& a, const CPicture& b)
{
    // The byte loop below needs equal sizes, so this case is settled first: 10x10 against 10x12
    // gives 120, even if the shared part is identical.
    if (a.w != b.w || a.h != b.h) {
        std::fprintf(stderr, "x11probe: %dx%d and %dx%d pictures\n", a.w, a.h, b.w, b.h);
        return std::max(static_cast<long>(a.w) * a.h, static_cast<long>(b.w) * b.h);
    }
    long n = 0;
    for (size_t i = 0; i < a.rgb.size(); i += 3)
        n += std::memcmp(&a.rgb[i], &b.rgb[i], 3) != 0;
    return n;
}

// The marquee's red band: red above 80 %, green and blue below 30 %.
long RedPixels(const CPicture& pic)
{
    long n = 0;
    // In 8 bits, 80 % of 255 is 204 and 30 % is 76.5, so 205 is the first value above the one and
    // 76 the last below the other.
    for (size_t i = 0; i < pic.rgb.size(); i += 3)
        n += pic.rgb[i] >= 205 && pic.rgb[i + 1] <= 76 && pic.rgb[i + 2] <= 76;
    return n;
}

// Every pixel as a square of two by two: what a 2x screen shows of a 1x picture.
CPicture Doubled(const CPicture& in)
{
    CPicture out;
    out.w = in.w * 2;
    out.h = in.h * 2;
    out.rgb.resize(static_cast<size_t>(out.w) * out.h * 3);
    // Halving with integer division makes output columns 6 and 7 both read input column 3, and
    // likewise for rows.
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x)
            std::memcpy(out.At(x, y), in.At(x / 2, y / 2), 3);
    return out;
}

// The mean colour of each cell of a cols x rows grid laid over the picture.
void PrintCells(const CPicture& pic, int cols, int rows)
{
    // Four numbers for each cell: the sums of red, green and blue, then the count of pixels.
    std::vector<long> sum(static_cast<size_t>(cols) * rows * 4, 0);
    for (int y = 0; y < pic.h; ++y)
        for (int x = 0; x < pic.w; ++x) {
            // Integer division spreads an uneven remainder over the cells: 10 pixels in 3 columns
            // give cells of 4, 3 and 3. As x stays below pic.w, the column stays below cols.
            long* s = &sum[(static_cast<size_t>(y * rows / pic.h) * cols + x * cols / pic.w) * 4];
            const std::uint8_t* p = pic.At(x, y);
            s[0] += p[0];
            s[1] += p[1];
            s[2] += p[2];
            ++s[3];
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const long* s = &sum[(static_cast<size_t>(r) * cols + c) * 4];
            // Adding n / 2 rounds to the nearest value: a sum of 7 over 4 pixels gives 2, not 1.
            // The minimum of 1 prevents a division by zero in an empty cell.
            const long n = std::max(s[3], 1L);
            std::printf("%d %d %ld %ld %ld\n", c, r, (s[0] + n / 2) / n, (s[1] + n / 2) / n,
                        (s[2] + n / 2) / n);
        }
}

// catch-solved SECONDS PID OUT
// Looks at the screen over and over until the panel of PID's game shows at
// least 21 pixels of the marquee's red, then writes that screen as OUT.png
// and exits 0; 1 when the time is up.  The game shows its solved board for
// two seconds only, which a loaded machine lets pass between two looks by
// processes started one after the other: this one looks from the moment
// the game starts.
int CatchSolved(char** argv)
{
    CProbe probe;
    if (!probe.IsOpen())
        return 1;
    const double deadline = NowMs() + std::atof(argv[2]) * 1000;
    const pid_t pid = std::atoi(argv[3]);
    const std::string out = argv[4];
    const long kMinimum = 21;
    // The test comes last, so the screen is looked at once even with a time of 0.
    do {
        CRegion board, panel;
        CPicture screen, part;
        // The steps run in order and the first that fails ends this look, so a game not yet found,
        // or a panel partly off the screen, only means another try. The panel's place is used as
        // screen coordinates, so the crop is cut from the root window's picture. The whole screen
        // is saved, not the crop, and a failed save ends the command with 1.
        if (FindGameWindow(probe, pid, board, panel) && GrabWindow(probe, probe.Root(), screen) &&
            Crop(screen, panel.x, panel.y, panel.w, panel.h, part) && RedPixels(part) >= kMinimum)
            return Save((out + ".png").c_str(), screen) ? 0 : 1;
        usleep(20000);
    } while (NowMs() < deadline);
    return 1;
}

}  // namespace

int RunPictureCommand(int argc, char** argv)
{
    // Reads argv[1] unchecked, so the caller must pass at least two arguments. A known command
    // with the wrong number of arguments matches no branch and also ends in -1.
    const std::string cmd = argv[1];
    auto num = [argv](int i) { return std::atoi(argv[i]); };
    CPicture a, b;
    if (cmd == "catch-solved" && argc == 5)
        return CatchSolved(argv);
    if (cmd == "grab" && argc == 4)
        return Grab(argv[2], argv[3]);
    if (cmd == "crop" && argc == 8) {
        if (!Load(argv[2], a))
            return 1;
        if (!Crop(a, num(4), num(5), num(6), num(7), b)) {
            std::fprintf(stderr, "x11probe: %sx%s+%s+%s is not inside the %dx%d picture\n", argv[6],
                         argv[7], argv[4], argv[5], a.w, a.h);
            return 1;
        }
        return Save(argv[3], b) ? 0 : 1;
    }
    if (cmd == "differ" && argc == 4) {
        if (!Load(argv[2], a) || !Load(argv[3], b))
            return 1;
        std::printf("%ld\n", Differ(a, b));
        return 0;
    }
    if (cmd == "red" && (argc == 3 || argc == 7)) {
        if (!Load(argv[2], a))
            return 1;
        // Without a rectangle b stays empty and the whole picture is counted.
        if (argc == 7 && !Crop(a, num(3), num(4), num(5), num(6), b))
            return 1;
        std::printf("%ld\n", RedPixels(argc == 7 ? b : a));
        return 0;
    }
    if (cmd == "rgb" && argc == 5) {
        if (!Load(argv[2], a) || num(3) < 0 || num(4) < 0 || num(3) >= a.w || num(4) >= a.h)
            return 1;
        const std::uint8_t* p = a.At(num(3), num(4));
        std::printf("%d %d %d\n", p[0], p[1], p[2]);
        return 0;
    }
    if (cmd == "double" && argc == 4)
        return Load(argv[2], a) && Save(argv[3], Doubled(a)) ? 0 : 1;
    if (cmd == "colours" && argc == 3) {
        if (!Load(argv[2], a))
            return 1;
        // The set keeps each colour once and in ascending order, so the output doesn't depend on
        // where the colours lie. Pure red is packed as 0xFF0000 and printed as #FF0000.
        std::set<long> seen;
        for (size_t i = 0; i < a.rgb.size(); i += 3)
            seen.insert(a.rgb[i] << 16 | a.rgb[i + 1] << 8 | a.rgb[i + 2]);
        for (long c : seen)
            std::printf("#%06lX\n", c);
        return 0;
    }
    if (cmd == "size" && argc == 3) {
        if (!Load(argv[2], a))
            return 1;
        std::printf("%dx%d\n", a.w, a.h);
        return 0;
    }
    if (cmd == "cells" && argc == 5) {
        // With no more columns or rows than pixels, every cell gets at least one pixel and
        // PrintCells has a real mean to print.
        if (!Load(argv[2], a) || num(3) <= 0 || num(4) <= 0 || num(3) > a.w || num(4) > a.h)
            return 1;
        PrintCells(a, num(3), num(4));
        return 0;
    }
    return -1;
}
