/*
 * Starts child programs with posix_spawnp and hands back their process ids. Both public calls go
 * through spawn, and each child must be waited for: spawnDetached does so on a thread of its own,
 * while a caller of spawnReading takes over both the wait and the pipe's read end.
 */
#include "engine/platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

pid_t spawn(const std::vector<std::string>& argv, int stdoutFd) {
    if (argv.empty()) return -1;
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The duplicate on descriptor 1 loses close-on-exec, so it alone of the pipe survives into the
    // program.
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

} // namespace

bool Process::spawnDetached(const std::vector<std::string>& argv) {
    pid_t pid = spawn(argv, -1);
    if (pid < 0) return false;
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

pid_t Process::spawnReading(const std::vector<std::string>& argv, int& stdoutFd) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    pid_t pid = spawn(argv, fds[1]);
    // While the parent held this write end, a reader would never see end of file.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    stdoutFd = fds[0];
    return pid;
}
