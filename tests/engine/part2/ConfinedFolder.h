#pragma once

#include "engine/platform/FileGate.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A scratch copy of the confinement fixture made the working folder and the gate's root for one
// test: "game/" is the working folder, "outside/" beside it holds marked files. The links out and
// in that need an absolute target, and a FIFO, are made here, where the copy lies.
class ConfinedFolder : public TempFolder {
  public:
    static constexpr const char* marker = "OUTSIDE-MARKER";

    ConfinedFolder() : TempFolder("quovel-confined") {
        namespace fs = std::filesystem;
        fs::copy(QUOVEL_CONFINEMENT_FIXTURE, path(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        fs::create_directory_symlink(at("outside"), at("game/assets/absOut"));
        fs::create_directory_symlink(at("game/assets"), at("game/assets/absIn"));
        fs::create_symlink(at("outside/secret.png"), at("game/assets/images/abs.png"));
        fs::copy_file(at("game/assets/images/linked.xml"), at("game/assets/images/abs.xml"));
        put("game/assets/images/abs-desc.xml", at("outside/secret.xml").string());
        fs::copy_file(at("game/assets/images/pair.png"), at("game/assets/images/abs-desc.png"));
        mkfifo(at("game/assets/data/fifo.json").c_str(), 0644);
        previous_ = fs::current_path();
        fs::current_path(at("game"));
        FileGate::setRoot(at("game").string());
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch_, at("outside").c_str(), IN_OPEN | IN_ACCESS);
    }
    ~ConfinedFolder() {
        close(watch_);
        std::filesystem::current_path(previous_);
        FileGate::clearRoot();
    }

    // What in outside/ was opened or read since the last call, as the kernel reports it ("." for
    // the folder itself).
    std::vector<std::string> openedOutside() const {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(watch_, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(p);
                names.push_back(event->len ? event->name : ".");
                p += sizeof(inotify_event) + event->len;
            }
        return names;
    }

  private:
    std::filesystem::path previous_;
    int watch_ = -1;
};
