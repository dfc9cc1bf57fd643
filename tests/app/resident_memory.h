#pragma once

#include <fstream>
#include <unistd.h>

// The process's resident memory in bytes, from /proc/self/statm.
inline long ResidentBytes()
{
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}
