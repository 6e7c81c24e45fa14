/*
 * Runs each file dialog as a zenity child process and turns its output into a list of paths. The
 * public calls only build arguments; run starts the child and a watcher thread that reads the
 * pipe, reaps the child and calls answer. mutex_ guards running_, which the watchers shrink and
 * the destructor reads to end open dialogs.
 */
#include "engine/platform/ZenityFileDialog.h"

#include "engine/platform/Process.h"
#include "runtime/Log.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::vector<std::string> baseArgs(const std::string& title) {
    std::vector<std::string> argv = {"zenity", "--file-selection"};
    if (!title.empty()) argv.push_back("--title=" + title);
    return argv;
}

// The kind asked for first, so the dialog opens on it; every file stays one choice away.
std::vector<std::string> openArgs(const std::string& title, const FileDialog::Filter& filter) {
    auto argv = baseArgs(title);
    if (filter.patterns.empty()) return argv;
    // A filter named Images with *.png and *.jpg becomes "--file-filter=Images | *.png *.jpg".
    std::string kind = "--file-filter=" + filter.name + " |";
    for (const auto& pattern : filter.patterns)
        kind += " " + pattern;
    argv.insert(argv.end(), {kind, "--file-filter=All files | *"});
    return argv;
}
} // namespace

ZenityFileDialog::~ZenityFileDialog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (pid_t p : running_)
            kill(p, SIGTERM); // a dialog left open at exit just goes
    }
    // Joined only after the lock is gone, because each watcher takes mutex_ to remove its pid and
    // would otherwise deadlock. The SIGTERM above ends the child, which closes the pipe and lets
    // the watcher's read finish.
    for (auto& t : watchers_)
        t.join();
}

void ZenityFileDialog::openFile(const std::string& title, const Filter& filter, Callback done) {
    run(openArgs(title, filter), false, std::move(done));
}

void ZenityFileDialog::openFiles(const std::string& title, const Filter& filter, Callback done) {
    auto argv = openArgs(title, filter);
    // Zenity's usual separator is "|", which is more likely in a file name than a newline.
    argv.insert(argv.end(), {"--multiple", "--separator=\n"});
    run(argv, true, std::move(done));
}

void ZenityFileDialog::saveFile(const std::string& title, const std::string& suggestedName, Callback done) {
    auto argv = baseArgs(title);
    argv.insert(argv.end(), {"--save", "--confirm-overwrite"});
    // One argument, so a name that looks like an option stays a name.
    if (!suggestedName.empty()) argv.push_back("--filename=" + suggestedName);
    run(argv, false, std::move(done));
}

void ZenityFileDialog::run(std::vector<std::string> argv, bool many, Callback done) {
    int out = -1;
    pid_t pid = Process::spawnReading(argv, out);
    if (pid < 0) {
        RT_LOG("Could not start zenity for a file dialog; is it installed?");
        // Here answer runs on the caller's thread, while in the normal case it runs on the
        // watcher's.
        answer(std::move(done), {});
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    running_.push_back(pid);
    watchers_.emplace_back([this, pid, out, many, done = std::move(done)]() mutable {
        std::string text;
        char buf[4096];
        // Reads to end of file before waiting: a child blocked on a full pipe would never exit.
        for (ssize_t n; (n = read(out, buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            text.append(buf, size_t(n));
        }
        close(out);
        int status = 0;
        waitpid(pid, &status, 0);
        {
            std::lock_guard<std::mutex> l(mutex_);
            running_.erase(std::remove(running_.begin(), running_.end(), pid), running_.end());
        }
        std::vector<std::string> paths;
        // Exit 0 is a choice; 1 is cancel; anything else (no display, ...) counts as cancel too.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
            size_t start = 0;
            // With many set, "a\nb" gives "a" and "b", and empty pieces are skipped. Otherwise the
            // whole text is one path, so a newline inside a name survives.
            while (start < text.size()) {
                size_t end = many ? text.find('\n', start) : std::string::npos;
                if (end == std::string::npos) end = text.size();
                if (end > start) paths.push_back(text.substr(start, end - start));
                start = end + 1;
            }
        } else if (!(WIFEXITED(status) && WEXITSTATUS(status) == 1)) {
            RT_LOG("The file dialog (zenity) failed; taking it as cancelled");
        }
        answer(std::move(done), std::move(paths));
    });
}
