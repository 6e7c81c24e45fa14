/*
 * Gathers folders, files, list rewrites and replaced entries, then carries them out in one pass
 * that can be rolled back. Copies, plain files and lists share the File struct, where an empty
 * pick marks contents held in memory instead of a source to copy from. replaced and plan change
 * nothing, so a caller can ask about a batch before committing it. During commit, two local lists
 * record each folder and destination before it is changed, and undo walks both backwards.
 */
#include "source/editors/ContentBatch.h"

#include "engine/platform/FileGate.h"
#include "runtime/Error.h"
#include "runtime/Log.h"

#include <optional>

namespace {

// The gate's words after the path it names, which the message names once already.
std::string reason(const rt::Error& e, const std::string& path) {
    std::string text = e.what();
    std::string prefix = path + ": ";
    // For the path "data/a.txt", "data/a.txt: disk full" becomes "disk full"; text without that
    // exact prefix is returned whole.
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

// A file as it stood before the batch touched it.
struct Before {
    std::string path;
    bool existed = false;
    std::string backup; // where its old contents are kept, or empty
    std::optional<std::string> contents;
};

void copyFile(const std::string& from, const std::string& to) {
    UniqueFd source = FileGate::openRead(from);
    FileGate::copyIn(to, source.get());
}

// Errors are logged and not passed on, so one file that cannot be restored does not keep undo from
// restoring the rest.
void putBack(const Before& before) {
    try {
        if (!before.existed)
            FileGate::remove(before.path);
        else if (!before.backup.empty())
            copyFile(before.backup, before.path);
        else if (before.contents)
            FileGate::write(before.path, *before.contents);
    } catch (const rt::Error& e) {
        RT_LOG(before.path + ": could not be put back: " + e.what());
    }
}

} // namespace

void ContentBatch::copy(const std::string& what, const std::string& pick, const std::string& destination,
                        PickCheck::Kind kind) {
    // The element is built before push_back runs, so an error from the check leaves files_ as it
    // was.
    files_.push_back({destination, pick, PickCheck::open(what, pick, kind), {}});
}

void ContentBatch::write(const std::string& destination, std::string contents) {
    files_.push_back({destination, {}, {}, std::move(contents)});
}

void ContentBatch::list(const std::string& destination, std::string contents) {
    lists_.push_back({destination, {}, {}, std::move(contents)});
}

void ContentBatch::folder(const std::string& path) {
    folders_.push_back(path);
}

void ContentBatch::replaces(const std::string& what) {
    entries_.push_back(what);
}

std::vector<std::string> ContentBatch::replaced() const {
    std::vector<std::string> out;
    // Lists are not looked at here, since rewriting one is no replacement in itself; what a list
    // loses is reported through entries_.
    for (const File& file : files_)
        if (FileGate::exists(file.destination)) out.push_back(file.destination);
    out.insert(out.end(), entries_.begin(), entries_.end());
    return out;
}

std::string ContentBatch::plan() const {
    std::string out;
    for (const auto& path : folders_)
        out += "folder " + path + "\n";
    // Same order as commit writes in. A copy is represented by its pick's path, any other file by
    // its whole text, so an edited text gives a different plan.
    for (const auto* group : {&files_, &lists_})
        for (const File& file : *group)
            out +=
                file.destination + " < " + (file.pick.empty() ? file.contents : "pick " + file.pick) + "\n";
    for (const auto& entry : entries_)
        out += "replaces " + entry + "\n";
    return out;
}

void ContentBatch::commit(bool keepOld) const {
    std::vector<std::string> made;
    std::vector<Before> touched;
    // Files go back first, because a folder made here can be removed only once the new files
    // inside it are gone.
    auto undo = [&] {
        for (auto it = touched.rbegin(); it != touched.rend(); ++it)
            putBack(*it);
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            try {
                FileGate::remove(*it); // only while empty: a folder that holds anything stays
            } catch (const rt::Error&) {
            }
        }
    };
    auto place = [&](const File& file) {
        Before before{file.destination, FileGate::exists(file.destination), {}, {}};
        if (before.existed && keepOld) {
            before.backup = file.destination + ".bak";
            copyFile(file.destination, before.backup);
        } else if (before.existed) {
            before.contents = FileGate::read(file.destination); // a list, read already to be rewritten
        }
        // Recorded after the old contents are saved but before the write: a failed save leaves the
        // destination untouched with nothing to undo, while a write that fails midway is still put
        // back.
        touched.push_back(std::move(before));
        if (file.pick.empty())
            FileGate::write(file.destination, file.contents);
        else
            FileGate::copyIn(file.destination, file.source.fd.get());
    };
    try {
        for (const auto& path : folders_) {
            // Each missing level is remembered, so a rollback takes away exactly what it made.
            std::vector<std::string> missing;
            // For "a/b/c" where only "a" exists, missing becomes a/b/c, a/b. It is appended
            // reversed, so made runs from parent to child and undo removes a/b/c before a/b.
            for (std::string level = path; !level.empty() && !FileGate::exists(level);) {
                missing.push_back(level);
                size_t slash = level.rfind('/');
                level = slash == std::string::npos ? std::string() : level.substr(0, slash);
            }
            made.insert(made.end(), missing.rbegin(), missing.rend());
            try {
                FileGate::makeFolders(path);
            } catch (const rt::Error& e) {
                throw rt::Error("Could not create the folder " + path + ": " + reason(e, path));
            }
        }
        for (const auto* group : {&files_, &lists_})
            for (const File& file : *group) {
                try {
                    place(file);
                } catch (const rt::Error& e) {
                    throw rt::Error("Could not write " + file.destination + ": " +
                                    reason(e, file.destination));
                }
            }
    } catch (const rt::Error&) {
        // The handlers inside undo finish before the rethrow, so the caller still gets the first
        // failure and not one met during the rollback.
        undo();
        throw;
    }
}
