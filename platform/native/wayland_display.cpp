/*
 * Works out the compositor's socket path from the environment and tries a plain connect to it,
 * closing the socket again without speaking the Wayland protocol.
 */
#include "platform/wayland_display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Where the compositor listens: WAYLAND_DISPLAY names a socket in the
// runtime folder, or a path of its own.
std::string SocketPath()
{
    const char* name = std::getenv("WAYLAND_DISPLAY");
    const std::string display = name && *name ? name : "wayland-0";
    if (display[0] == '/')
        return display;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR=/run/user/1000 and WAYLAND_DISPLAY unset or empty this gives
    // /run/user/1000/wayland-0.
    return std::string(runtime ? runtime : "") + "/" + display;
}

bool Answers(const std::string& path)
{
    sockaddr_un address{};
    // The copy below includes the closing NUL, so a path as long as sun_path is already too long:
    // of Linux's 108 bytes, 107 are left for characters.
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reached;
}

} // namespace

bool CanOpenWaylandDisplay()
{
    const std::string path = SocketPath();
    if (Answers(path))
        return true;
    std::fprintf(stderr, "vexmo: no Wayland compositor answers at %s%s.\n", path.c_str(),
                 std::getenv("DISPLAY") ? "" : ", and this session has no XWayland (DISPLAY is not set)");
    return false;
}
