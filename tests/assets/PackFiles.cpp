/*
 * Reads asset files from disk and reports failures as std::runtime_error with the path in the
 * message. json picks a file through exists and loads it through text, while frameNames hands its
 * path straight to pugixml. The names it returns are what hasPrefix searches.
 */
#include "PackFiles.h"

#include "runtime/Json.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace pack {

bool exists(const std::string& path) {
    return fs::is_regular_file(path);
}

std::string text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": missing");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

rt::Value json(const std::string& basePath) {
    // The first candidate that is a regular file wins, so .json is taken even when a .jsonc lies
    // beside it.
    for (const char* ext : {"", ".json", ".jsonc"})
        if (exists(basePath + ext)) return rt::parseJson(text(basePath + ext), basePath + ext);
    throw std::runtime_error(basePath + ": no .json or .jsonc file");
}

std::vector<std::string> filesWith(const std::string& dir, const std::string& extension) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path().string());
    // Directory iteration has no fixed order, so sorting keeps results the same between runs.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> frameNames(const std::string& xmlPath) {
    pugi::xml_document doc;
    // This fails for a missing file as well as for malformed XML. Well-formed XML without a
    // TextureAtlas root passes and gives an empty list.
    if (!doc.load_file(xmlPath.c_str())) throw std::runtime_error(xmlPath + ": not an atlas");
    std::vector<std::string> names;
    for (auto sub : doc.child("TextureAtlas").children("SubTexture"))
        names.push_back(sub.attribute("name").as_string());
    return names;
}

bool hasPrefix(const std::vector<std::string>& frames, const std::string& prefix) {
    return std::any_of(frames.begin(), frames.end(), [&](const std::string& f) {
        // The length test must come first, as it makes f.end() - 4 valid. For "dance", "dance0001"
        // matches and "dance001" does not.
        return f.size() == prefix.size() + 4 && f.compare(0, prefix.size(), prefix) == 0 &&
               std::all_of(f.end() - 4, f.end(), [](unsigned char c) { return std::isdigit(c); });
    });
}

} // namespace pack
