#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// What a wizard's Finish writes, gathered before anything is written: every pick is read when it
// is added, so an unreadable pick stops the batch while the content folder is still untouched.
// Commit makes the folders, writes the copies and files atomically through the file facade
// (confined to the working folder), then runs the list writes, in the order they were added; a
// failure on the way puts every file it wrote back as it was.
class ContentBatch {
  public:
    // Reads the picked file now (regular files only); what names it in an error.
    void copy(const std::string& what, const std::string& pick, const std::string& destination);
    void write(const std::string& destination, std::string contents);
    void folder(const std::string& path);
    // Runs after every file is written: the content lists, written last.
    void finally(std::function<void()> step);

    void commit() const;
    // The whole of a picked file (regular files only), with what in the error when it fails.
    static std::string readPick(const std::string& what, const std::string& pick);

  private:
    std::vector<std::string> folders_;
    std::vector<std::pair<std::string, std::string>> files_;
    std::vector<std::function<void()>> last_;
};
