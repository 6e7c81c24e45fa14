/*
 * Checks and takes apart names and paths as plain text, without looking at the disk.
 */
#include "source/editors/PathComponent.h"

#include <algorithm>
#include <cctype>

bool PathComponent::valid(const std::string& name) {
    // The explicit length 3 keeps the NUL in the set, since a bare literal would end before it.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Only words the refusal; valid must already have returned false.
std::string PathComponent::refusal(const std::string& what, const std::string& name) {
    if (name.empty()) return what + " is empty: it names the new folder and files.";
    return what + " \"" + name + "\" cannot be a file name: no \"/\" or \"\\\", and not \".\" or \"..\".";
}

std::string PathComponent::fileName(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool PathComponent::endsInXml(const std::string& path) {
    // Without this, size() - 3 would wrap around for a shorter path.
    if (path.size() < 3) return false;
    std::string tail = path.substr(path.size() - 3);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return tail == "xml";
}
