#include "probe_launch.h"

#include "probe_areas.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace {

const double kGrabPeriodMs = 2.0;

volatile sig_atomic_t g_launchedPid = 0;
volatile sig_atomic_t g_bTerminated = 0;

// Watches the root window for the launched program's top-level windows.
class CLaunchWatch {
public:
    CLaunchWatch(CProbe& probe, pid_t pid) : m_probe(probe), m_pid(pid) {}

    // Reads every queued event; returns how many of the program's windows
    // have been mapped so far.
    int Pump()
    {
        Display* dpy = m_probe.Dpy();
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            double t = NowMs();
            if (ev.type == MapNotify && ev.xmap.event == m_probe.Root())
                OnMapped(m_probe.ClientWindow(ev.xmap.window), t);
            // Any change of the stacking, size or visibility may change
            // which window is the board.
            m_bLayoutChanged = true;
        }
        return static_cast<int>(m_mapTimes.size());
    }

    // The time the nth of the program's windows (counting from 1) was mapped.
    double NthMapTime(int n) const
    {
        std::vector<double> times;
        for (const auto& kv : m_mapTimes)
            times.push_back(kv.second);
        std::sort(times.begin(), times.end());
        return times.at(n - 1);
    }

    pid_t ClientPid() const { return m_clientPid; }

    // The program's largest mapped window (the game's one window, not its
    // About box), and in it the largest area, which is the board: where the
    // faces are looked for.  Looked up again only after the windows
    // changed, so polling the board costs the server one request per grab.
    Window LargestWindow(CRegion& board)
    {
        if (!m_bLayoutChanged) {
            board = m_board;
            return m_largest;
        }
        m_bLayoutChanged = false;
        m_largest = 0;
        long bestArea = -1;
        for (Window w : m_mapped) {
            CWindowInfo info;
            if (m_probe.Geometry(w, info) && long(info.w) * info.h > bestArea) {
                m_largest = w;
                bestArea = long(info.w) * info.h;
                m_board = {0, 0, info.w, info.h};
                if (LargestArea(m_probe, w, m_board)) {
                    m_board.x -= info.x;
                    m_board.y -= info.y;
                }
            }
        }
        board = m_board;
        return m_largest;
    }

private:
    void OnMapped(Window w, double t)
    {
        pid_t owner = m_probe.PidOf(w);
        if (owner && IsSelfOrDescendant(owner, m_pid)) {
            if (!m_clientPid)
                m_clientPid = owner;
            m_bases.insert(m_probe.ClientBase(w));
        }
        m_pending[w] = t;
        // A window seen before its client's pid was known is claimed now.
        for (auto it = m_pending.begin(); it != m_pending.end();) {
            if (m_bases.count(m_probe.ClientBase(it->first))) {
                m_mapTimes.emplace(it->first, it->second);
                m_mapped.insert(it->first);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
    }

    CProbe& m_probe;
    pid_t m_pid;
    pid_t m_clientPid = 0;
    std::set<XID> m_bases;
    std::map<Window, double> m_pending;
    std::map<Window, double> m_mapTimes;
    std::set<Window> m_mapped;
    Window m_largest = 0;
    CRegion m_board = {0, 0, 0, 0}; // in m_largest
    bool m_bLayoutChanged = false;
};

struct CStartUp {
    double mappedMs = -1;
    double facesMs = -1;
    Window board = 0;
    bool bEndedEarly = false;

    bool IsComplete(bool bWantFaces) const { return mappedMs >= 0 && (!bWantFaces || facesMs >= 0); }
};

void WaitForEvents(Display* dpy, double ms)
{
    if (XPending(dpy))
        return;
    pollfd pfd = {ConnectionNumber(dpy), POLLIN, 0};
    poll(&pfd, 1, std::max(0, static_cast<int>(ms)));
}

// Our own end (the harness cleaning up) ends the program with us.
void ForwardTermination(int)
{
    if (g_launchedPid > 0)
        kill(-g_launchedPid, SIGTERM);
    g_bTerminated = 1;
}

pid_t Launch(std::vector<char*> command, int xConnection)
{
    command.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // Own process group, so ending the program ends a wrapper and its
        // children alike.
        setpgid(0, 0);
        close(xConnection);
        // Our stdout carries only our own "key value" lines.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(command[0], command.data());
        std::perror(command[0]);
        _exit(127);
    }
    if (pid > 0)
        setpgid(pid, pid);
    return pid;
}

// Ends what is left of the program's process group and reaps it all: as
// subreaper we also inherit the helpers a wrapper leaves behind.
void EndGroup(pid_t pgid)
{
    kill(-pgid, SIGTERM);
    for (int i = 0; i < 400; ++i) {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        if (kill(-pgid, 0) != 0)
            return;
        if (i == 200)
            kill(-pgid, SIGKILL);
        usleep(10000);
    }
}

// The program's own exit status, or 128 + the signal that ended it.
int WaitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    EndGroup(pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Follows the start-up until every wanted time is known, the time-out, the
// program's end or our own.
CStartUp WatchStartUp(CProbe& probe, pid_t pid, double t0, const CLaunchOptions& opt,
                      CLaunchWatch& watch)
{
    CStartUp result;
    double deadline = t0 + opt.timeoutS * 1000.0;
    double lastGrab = 0;
    while (NowMs() < deadline && !g_bTerminated) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            result.bEndedEarly = true;
            break;
        }
        int mapped = watch.Pump();
        if (result.mappedMs < 0 && mapped >= opt.nWindows)
            result.mappedMs = watch.NthMapTime(opt.nWindows) - t0;
        // Pixels are polled only once every window is mapped: the server
        // serves one client at a time, and reading pixels while the program
        // still maps its windows would slow the start being timed.
        if (opt.bWantFaces && mapped >= opt.nWindows && NowMs() - lastGrab >= kGrabPeriodMs) {
            lastGrab = NowMs();
            CRegion board;
            result.board = watch.LargestWindow(board);
            std::vector<CRegion> regions = opt.regions;
            for (CRegion& r : regions) {
                r.x += board.x;
                r.y += board.y;
            }
            if (result.board && RegionsShowFaces(probe, result.board, regions))
                result.facesMs = NowMs() - t0;
        }
        if (result.IsComplete(opt.bWantFaces))
            break;
        WaitForEvents(probe.Dpy(), opt.bWantFaces ? kGrabPeriodMs : 50.0);
    }
    return result;
}

void PrintStartUp(const CStartUp& s, pid_t clientPid, pid_t pid)
{
    if (s.mappedMs >= 0)
        std::printf("mapped_ms %.1f\n", s.mappedMs);
    if (s.facesMs >= 0)
        std::printf("pixel_ms %.1f\nwindow 0x%lx\n", s.facesMs, s.board);
    std::printf("client_pid %d\npid %d\n", static_cast<int>(clientPid), static_cast<int>(pid));
    std::fflush(stdout);
}

}  // namespace

int RunLaunch(const CLaunchOptions& opt)
{
    CProbe probe;
    if (!probe.IsOpen()) {
        std::fprintf(stderr, "x11probe: cannot open display\n");
        return 1;
    }
    // Select before the fork, so no MapNotify can slip past us.
    XSelectInput(probe.Dpy(), probe.Root(), SubstructureNotifyMask);
    XSync(probe.Dpy(), False);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = ForwardTermination;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &sa, nullptr);

    double t0 = NowMs();
    pid_t pid = Launch(opt.command, ConnectionNumber(probe.Dpy()));
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    g_launchedPid = pid;
    CLaunchWatch watch(probe, pid);
    CStartUp startUp = WatchStartUp(probe, pid, t0, opt, watch);
    if (startUp.bEndedEarly) {
        std::fprintf(stderr, "x11probe: %s ended before it was measured\n", opt.command[0]);
        EndGroup(pid);
        return 1;
    }
    PrintStartUp(startUp, watch.ClientPid(), pid);
    if (!startUp.IsComplete(opt.bWantFaces)) {
        std::fprintf(stderr, "x11probe: timed out with %d window(s) mapped\n", watch.Pump());
        EndGroup(pid);
        return kExitTimeout;
    }
    switch (opt.after) {
    case EAfter::Kill:
        EndGroup(pid);
        return 0;
    case EAfter::Hold:
        // Closing stdout tells a reader that the measurement is complete.
        std::fclose(stdout);
        return WaitForExit(pid);
    case EAfter::Leave:
        break;
    }
    return 0;
}
