#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starting helper programs by argument vector, searched on PATH: never through a shell, so no
// argument is ever read as shell syntax.
class Process {
  public:
    // Starts the program and forgets it (a background thread reaps it). False when it cannot start.
    static bool spawnDetached(const std::vector<std::string>& argv);
    // Starts the program with its standard output on a pipe; stdin is /dev/null. -1 on failure.
    static pid_t spawnReading(const std::vector<std::string>& argv, int& stdoutFd);
};
