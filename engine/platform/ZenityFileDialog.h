#pragma once

#include "engine/platform/FileDialog.h"

#include <sys/types.h>
#include <thread>

// File dialogs through the zenity program. Each dialog runs as its own process, watched by a
// thread, so the game keeps running (and can open more) while one is open.
class ZenityFileDialog : public FileDialog {
  public:
    ~ZenityFileDialog() override;
    void openFile(const std::string& title, const Filter& filter, Callback done) override;
    void openFiles(const std::string& title, const Filter& filter, Callback done) override;
    void saveFile(const std::string& title, const std::string& suggestedName, Callback done) override;

  private:
    void run(std::vector<std::string> argv, bool many, Callback done);
    std::mutex mutex_;
    std::vector<pid_t> running_;
    std::vector<std::thread> watchers_;
};
