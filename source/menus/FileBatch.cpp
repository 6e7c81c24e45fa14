/*
 * Applies file changes while keeping the earlier content in memory, so that a rollback can restore
 * it.
 */
#include "source/menus/FileBatch.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/Bytes.h"
#include "source/core/QTBAssets.h"

#include <algorithm>

void FileBatch::remember(const std::string& path) {
    // Only the first touch is recorded; a second write to the same path would otherwise save the
    // batch's own bytes as the original.
    bool seen =
        std::any_of(touched_.begin(), touched_.end(), [&](const Before& b) { return b.path == path; });
    if (seen) return;
    Before before{path, std::nullopt};
    if (QTBAssets::exists(path)) before.bytes = QTBAssets::getBytes(path)->data;
    touched_.push_back(std::move(before));
}

void FileBatch::write(const std::string& path, const std::string& bytes) {
    remember(path);
    QTBAssets::saveBytes(path, Bytes(bytes));
}

void FileBatch::remove(const std::string& path) {
    remember(path);
    QTBAssets::deleteFile(path);
}

void FileBatch::rollback() {
    for (auto it = touched_.rbegin(); it != touched_.rend(); ++it) {
        // Caught per file, so one failed restore is logged and the remaining files are still put
        // back.
        try {
            if (it->bytes)
                QTBAssets::saveBytes(it->path, Bytes(*it->bytes));
            else
                QTBAssets::deleteFile(it->path);
        } catch (const rt::Error& e) {
            RT_LOG(it->path + ": could not be put back: " + e.what());
        }
    }
    touched_.clear();
}
