#pragma once

#include "engine/platform/FileSystem.h"

#include <cstdint>
#include <string>

// A wizard's pick read the way the game will read its copy, before anything is written: a pick
// the game cannot use is refused on the form with the reason, not met later in a song.
class PickCheck {
  public:
    enum class Kind { Any, Png, OggVorbis, SparrowAtlas, PackerAtlas };
    // The largest pick a wizard copies.
    static constexpr int64_t kMostBytes = int64_t(1) << 30;

    // The pick opened and checked as its kind; errors are "<what>: <pick> <why>".
    static FileSystem::OpenFile open(const std::string& what, const std::string& pick, Kind kind);
    // The whole of a pick of at most kMostBytes, for the wizards that read it themselves.
    static std::string readWhole(const std::string& what, const std::string& pick);
    // "2 TB", "1.5 GB", "300 KB": a size as a form shows it.
    static std::string sizeText(int64_t bytes);

  private:
    static void checkKind(const FileSystem::OpenFile& file, const std::string& pick, Kind kind);
};
