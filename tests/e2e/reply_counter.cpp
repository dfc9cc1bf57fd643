// Preloaded into the game by the tests: counts every reply the game waits
// for from the X server, and writes the count to the file named by
// REPLY_COUNT_FILE on SIGUSR1 and at exit, so a test reads it between steps.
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

void WriteCount()
{
    const char* path = std::getenv("REPLY_COUNT_FILE");
    if (!path)
        return;
    char tmp[4096];
    std::snprintf(tmp, sizeof tmp, "%s.tmp", path);
    if (FILE* f = std::fopen(tmp, "w")) {
        std::fprintf(f, "%ld\n", g_waits.load());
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

} // extern "C"
