#include "source/core/CaseLookup.h"

#include "engine/platform/FileGate.h"

#include <dirent.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>

namespace {

bool present(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name ignoring ASCII case; the first in byte order when
// several do, so the choice does not depend on the order the folder lists them.
bool matchIgnoringCase(const std::string& folder, const std::string& name, std::string& found) {
    // Only folders the gate opens are listed: none outside the working directory.
    UniqueFd opened;
    try {
        opened = FileGate::openFolder(folder.empty() ? "." : folder);
    } catch (const FileGate::Refused&) {
        return false;
    }
    auto closeDir = [](DIR* d) { closedir(d); }; // closedir's own type carries attributes a template drops
    std::unique_ptr<DIR, decltype(closeDir)> dir(fdopendir(opened.get()), closeDir);
    if (!dir) return false;
    opened.release(); // the listing owns it now
    bool any = false;
    while (dirent* entry = readdir(dir.get())) {
        std::string candidate = entry->d_name;
        if (strcasecmp(candidate.c_str(), name.c_str()) != 0) continue;
        if (!any || candidate < found) found = candidate;
        any = true;
    }
    return any;
}

} // namespace

std::string CaseLookup::find(const std::string& path) {
    if (present(path)) return path;
    std::string out;
    size_t i = 0;
    if (!path.empty() && path[0] == '/') {
        out = "/";
        i = 1;
    }
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string segment = path.substr(i, j - i);
        std::string folder = out;
        std::string candidate = out + segment;
        std::string found;
        if (segment.empty() || segment == "." || segment == ".." || present(candidate)) {
            out = candidate;
        } else if (matchIgnoringCase(folder, segment, found)) {
            out += found;
        } else {
            return out + path.substr(i); // nothing further can exist
        }
        if (j == path.size()) break;
        out += '/';
        i = j + 1;
    }
    return out;
}
