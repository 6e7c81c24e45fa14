#include "source/editors/ContentBatch.h"

#include "engine/platform/FileSystem.h"
#include "runtime/Error.h"
#include "source/core/QTBAssets.h"
#include "source/menus/FileBatch.h"

std::string ContentBatch::readPick(const std::string& what, const std::string& pick) {
    try {
        std::vector<uint8_t> bytes = FileSystem::readBytes(pick);
        return std::string(bytes.begin(), bytes.end());
    } catch (const rt::Error& e) {
        throw rt::Error(what + ": " + e.what());
    }
}

void ContentBatch::copy(const std::string& what, const std::string& pick, const std::string& destination) {
    files_.emplace_back(destination, readPick(what, pick));
}

void ContentBatch::write(const std::string& destination, std::string contents) {
    files_.emplace_back(destination, std::move(contents));
}

void ContentBatch::folder(const std::string& path) {
    folders_.push_back(path);
}

void ContentBatch::finally(std::function<void()> step) {
    last_.push_back(std::move(step));
}

void ContentBatch::commit() const {
    for (const auto& path : folders_)
        QTBAssets::createFolder(path);
    FileBatch written;
    try {
        for (const auto& [path, contents] : files_)
            written.write(path, contents);
        for (const auto& step : last_)
            step();
    } catch (const rt::Error&) {
        written.rollback(); // a list that cannot be written leaves no copies behind
        throw;
    }
}
