/*
 * Keeps the dialog in use and carries its answers to the main thread: answer() queues them under a
 * lock, and poll() later runs their callbacks.
 */
#include "engine/platform/FileDialog.h"

#include "engine/core/FlxG.h"
#include "engine/platform/ScriptedFileDialog.h"
#include "engine/platform/ZenityFileDialog.h"

namespace {
std::unique_ptr<FileDialog>& current() {
    // Never deleted, so the dialog still held at exit is not destroyed along with the statics.
    static auto* dialog = new std::unique_ptr<FileDialog>();
    return *dialog;
}
} // namespace

const FileDialog::Filter FileDialog::images{"Images", {"*.png"}};
const FileDialog::Filter FileDialog::sounds{"Sounds", {"*.ogg"}};
const FileDialog::Filter FileDialog::charts{"Charts", {"*.json"}};
const FileDialog::Filter FileDialog::atlases{"Atlases", {"*.xml", "*.txt"}};
const FileDialog::Filter FileDialog::imagesAndAtlases{"Images and atlases", {"*.png", "*.xml", "*.txt"}};

FileDialog& FileDialog::instance() {
    auto& d = current();
    // The headless flag is read on first use, and again only after setInstance() was given null.
    if (!d) {
        if (FlxG::headless)
            d = std::make_unique<ScriptedFileDialog>();
        else
            d = std::make_unique<ZenityFileDialog>();
    }
    return *d;
}

void FileDialog::setInstance(std::unique_ptr<FileDialog> dialog) {
    current() = std::move(dialog);
}

void FileDialog::answer(Callback done, std::vector<std::string> paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.emplace_back(std::move(done), std::move(paths));
}

void FileDialog::poll() {
    std::vector<std::pair<Callback, std::vector<std::string>>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Callbacks run without the lock, so one that leads to another answer() cannot deadlock;
        // that answer waits for the next poll().
        batch.swap(ready_);
    }
    for (auto& [done, paths] : batch)
        if (done) done(paths);
}
