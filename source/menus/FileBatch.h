#pragma once

#include <optional>
#include <string>
#include <vector>

// Writes and deletions through the file facade that are undone together: each file's content is
// read before it is first touched, and a rollback puts every touched file back as it was.
class FileBatch {
  public:
    void write(const std::string& path, const std::string& bytes);
    // Deletes the file when it exists.
    void remove(const std::string& path);
    // In the reverse order of the changes; a file that did not exist is deleted again.
    void rollback();

  private:
    void remember(const std::string& path);
    struct Before {
        std::string path;
        std::optional<std::string> bytes;
    };
    std::vector<Before> touched_;
};
