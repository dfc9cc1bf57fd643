// Preloaded into the game by the tests: counts every reply the game waits
// for from the X server, and the pictures it sends (what it draws), and
// writes "replies pictures" to the file named by REPLY_COUNT_FILE on
// SIGUSR1 and at exit, so a test reads them between steps.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace {

std::atomic<long> g_waits{0};
std::atomic<long> g_pictures{0};

void WriteCount()
{
    const char* path = std::getenv("REPLY_COUNT_FILE");
    if (!path)
        return;
    char tmp[4096];
    std::snprintf(tmp, sizeof tmp, "%s.tmp", path);
    if (FILE* f = std::fopen(tmp, "w")) {
        std::fprintf(f, "%ld %ld\n", g_waits.load(), g_pictures.load());
        std::fclose(f);
        std::rename(tmp, path);
    }
}

void OnSignal(int) { WriteCount(); }

struct Setup
{
    Setup()
    {
        signal(SIGUSR1, OnSignal);
        std::atexit(WriteCount);
    }
} g_setup;

template <typename F>
F Next(F, const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The toolkit's window-system plugin loads libxcb-shm for itself, out of
// the global scope that RTLD_NEXT searches.
template <typename F>
F NextIn(F f, const char* library, const char* name)
{
    if (F found = Next(f, name))
        return found;
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
}

} // namespace

extern "C" {

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned int request, xcb_generic_error_t** e)
{
    static auto real = Next(&xcb_wait_for_reply, "xcb_wait_for_reply");
    ++g_waits;
    return real(c, request, e);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, uint64_t request, xcb_generic_error_t** e)
{
    static auto real = Next(&xcb_wait_for_reply64, "xcb_wait_for_reply64");
    ++g_waits;
    return real(c, request, e);
}

xcb_generic_error_t* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    static auto real = Next(&xcb_request_check, "xcb_request_check");
    ++g_waits;
    return real(c, cookie);
}

// The pictures: the toolkit's backing store sends each paint with one of these.
xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t d, xcb_gcontext_t gc,
                                uint16_t w, uint16_t h, int16_t x, int16_t y, uint8_t pad, uint8_t depth,
                                uint32_t len, const uint8_t* data)
{
    static auto real = Next(&xcb_put_image, "xcb_put_image");
    ++g_pictures;
    return real(c, format, d, gc, w, h, x, y, pad, depth, len, data);
}

// As libxcb-shm declares it (its header may not be installed).
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t d, xcb_gcontext_t gc, uint16_t tw,
                                    uint16_t th, uint16_t sx, uint16_t sy, uint16_t sw, uint16_t sh, int16_t dx,
                                    int16_t dy, uint8_t depth, uint8_t format, uint8_t send, uint32_t seg,
                                    uint32_t offset);

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t d, xcb_gcontext_t gc, uint16_t tw,
                                    uint16_t th, uint16_t sx, uint16_t sy, uint16_t sw, uint16_t sh, int16_t dx,
                                    int16_t dy, uint8_t depth, uint8_t format, uint8_t send, uint32_t seg,
                                    uint32_t offset)
{
    static auto real = NextIn(&xcb_shm_put_image, "libxcb-shm.so.0", "xcb_shm_put_image");
    ++g_pictures;
    return real(c, d, gc, tw, th, sx, sy, sw, sh, dx, dy, depth, format, send, seg, offset);
}

xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, xcb_drawable_t src, xcb_drawable_t dst, xcb_gcontext_t gc,
                                int16_t sx, int16_t sy, int16_t dx, int16_t dy, uint16_t w, uint16_t h)
{
    static auto real = Next(&xcb_copy_area, "xcb_copy_area");
    ++g_pictures;
    return real(c, src, dst, gc, sx, sy, dx, dy, w, h);
}

} // extern "C"
