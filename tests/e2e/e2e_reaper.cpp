// e2e_reaper COMMAND ARGS...: runs one end-to-end test as a child
// subreaper, so that every process the test starts stays below it however it
// detaches (setsid, a double fork, a daemon, a compositor's helpers), and
// checks that none outlives the test.  Once the command has ended, any
// process still below it a second later is named on stderr, ended (TERM,
// then KILL) and fails the test, whatever the command's status: a process
// left running is a fault of the test, and would pile up run after run.
// Otherwise exits with the command's status.
#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

pid_t g_child = 0;

void Forward(int sig)
{
    if (g_child > 0)
        kill(g_child, sig);
}

struct CProcess
{
    pid_t pid;
    pid_t ppid;
    char state;
};

// Every process of the machine with its parent and state, from /proc.
std::vector<CProcess> AllProcesses()
{
    std::vector<CProcess> all;
    DIR* proc = opendir("/proc");
    if (!proc)
        return all;
    while (dirent* e = readdir(proc)) {
        const pid_t pid = std::atoi(e->d_name);
        if (pid <= 0)
            continue;
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // The name in parentheses may hold spaces and parentheses itself.
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(line.substr(close + 1));
        CProcess p{pid, 0, '?'};
        rest >> p.state >> p.ppid;
        all.push_back(p);
    }
    closedir(proc);
    return all;
}

// The living processes below this one (zombies are dead already).
std::vector<pid_t> LivingDescendants()
{
    std::multimap<pid_t, CProcess> byParent;
    for (const CProcess& p : AllProcesses())
        byParent.emplace(p.ppid, p);
    std::vector<pid_t> found;
    std::vector<pid_t> parents{getpid()};
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        const auto range = byParent.equal_range(parent);
        for (auto it = range.first; it != range.second; ++it) {
            parents.push_back(it->second.pid);
            if (it->second.state != 'Z')
                found.push_back(it->second.pid);
        }
    }
    return found;
}

void ReapAll()
{
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// Polls (reaping) until nothing lives below this process or the time is up.
std::vector<pid_t> LeftAfter(std::chrono::milliseconds time)
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (;;) {
        ReapAll();
        std::vector<pid_t> left = LivingDescendants();
        if (left.empty() || std::chrono::steady_clock::now() >= deadline)
            return left;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string Describe(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string cmd((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (char& c : cmd)
        if (c == '\0')
            c = ' ';
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line, uid = "?";
    while (std::getline(status, line))
        if (line.compare(0, 4, "Uid:") == 0) {
            std::istringstream(line.substr(4)) >> uid;
            break;
        }
    return std::to_string(pid) + " (uid " + uid + "): " + cmd;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: e2e_reaper COMMAND ARGS...\n");
        return 2;
    }
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("e2e_reaper: PR_SET_CHILD_SUBREAPER");
        return 2;
    }
    g_child = fork();
    if (g_child < 0) {
        std::perror("e2e_reaper: fork");
        return 2;
    }
    if (g_child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    struct sigaction forward = {};
    forward.sa_handler = Forward;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &forward, nullptr);

    int status = 0;
    for (;;) {
        int st = 0;
        const pid_t pid = waitpid(-1, &st, 0);
        if (pid == g_child) {
            status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            break;
        }
        if (pid < 0 && errno != EINTR) {
            std::perror("e2e_reaper: waitpid");
            return 2;
        }
    }
    g_child = 0;

    std::vector<pid_t> left = LeftAfter(std::chrono::seconds(1));
    if (left.empty())
        return status;
    std::fprintf(stderr, "FAIL: %zu processes of the test still run after it ended:\n", left.size());
    for (pid_t pid : left)
        std::fprintf(stderr, "  %s\n", Describe(pid).c_str());
    for (pid_t pid : left)
        kill(pid, SIGTERM);
    left = LeftAfter(std::chrono::seconds(2));
    for (pid_t pid : left)
        kill(pid, SIGKILL);
    LeftAfter(std::chrono::seconds(2));
    return 1;
}
