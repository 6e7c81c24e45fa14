#pragma once

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

// The process's memory: resident pages (from /proc/self/statm) and the heap in use, which falls
// again when objects are freed.
namespace Resident {
inline double heapMegabytes() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}
inline double megabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
} // namespace Resident
