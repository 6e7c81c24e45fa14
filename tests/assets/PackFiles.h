#pragma once

#include "runtime/Value.h"

#include <set>
#include <string>
#include <vector>

// Reading the pack as the game does: paths relative to the working directory (the repository root).
namespace pack {

bool exists(const std::string& path);
std::string text(const std::string& path);
// Parses with the tolerant reader; a base path without extension tries ".json", then ".jsonc".
rt::Value json(const std::string& basePath);
// Every file under `dir` whose name ends with `extension`, sorted.
std::vector<std::string> filesWith(const std::string& dir, const std::string& extension);
// Frame names of a TextureAtlas XML; throws naming the file when it does not parse.
std::vector<std::string> frameNames(const std::string& xmlPath);
// True when some frame is the prefix followed by a four-digit index.
bool hasPrefix(const std::vector<std::string>& frames, const std::string& prefix);

} // namespace pack
