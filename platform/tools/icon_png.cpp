// Writes the game's icon as a PNG for the desktop's icon theme.
// Usage: vexmo_icon_png <size> <file.png>

#include <cstdio>
#include <cstdlib>

#include <QImage>

#include "res/icon.h"

int main(int argc, char** argv)
{
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 512) {
        std::fprintf(stderr, "usage: vexmo_icon_png <size 16..512> <file.png>\n");
        return 2;
    }
    QImage picture(size, size, QImage::Format_ARGB32);
    DrawGameIcon(reinterpret_cast<std::uint32_t*>(picture.bits()), size);
    return picture.save(argv[2], "PNG") ? 0 : 1;
}
