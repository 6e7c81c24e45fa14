#pragma once

#include "engine/platform/FileSystem.h"
#include "source/editors/PickCheck.h"

#include <string>
#include <vector>

// What a wizard's Finish writes, gathered before anything is written: every pick is opened and
// checked when it is added, so a pick the game cannot use stops the batch while the content
// folder is still untouched. Commit makes the folders, writes the copies (a bounded chunk at a
// time) and files, then the content lists, each atomically through the file gate beneath the
// working folder; a failure on the way puts every file back as it was and takes away the folders
// it made.
class ContentBatch {
  public:
    ContentBatch() = default;
    ContentBatch(ContentBatch&&) = default;
    ContentBatch& operator=(ContentBatch&&) = default;

    // Opens and checks the pick now (regular files of at most PickCheck::kMostBytes, read as the
    // kind says); what names it in an error.
    void copy(const std::string& what, const std::string& pick, const std::string& destination,
              PickCheck::Kind kind = PickCheck::Kind::Any);
    // A content file: replacing one that exists is asked for, as a copy's is.
    void write(const std::string& destination, std::string contents);
    // A content list, rewritten with the new entry; written after every file.
    void list(const std::string& destination, std::string contents);
    void folder(const std::string& path);
    // An entry of a list that the new content takes the place of, as the form names it.
    void replaces(const std::string& what);

    // What is there already that commit would replace: the files and the entries, in order.
    std::vector<std::string> replaced() const;
    // Everything commit would do, so that two batches of an unchanged form compare equal.
    std::string plan() const;
    // With keepOld, each file replaced keeps its old contents beside it as <file>.bak (one
    // generation). Errors say what could not be written and why.
    void commit(bool keepOld) const;

  private:
    struct File {
        std::string destination;
        std::string pick; // a copy's source, else empty
        FileSystem::OpenFile source;
        std::string contents;
    };
    std::vector<std::string> folders_;
    std::vector<File> files_;
    std::vector<File> lists_;
    std::vector<std::string> entries_;
};
