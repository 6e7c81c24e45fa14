#pragma once

#include "engine/render/PngDecodeJob.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Art a screen shows soon, decoded off the main thread and put into the bitmap cache under its
// path as each is done, where QTBAssets::getGraphic and path loads find it. A file that is
// missing or does not decode is passed over: the screen's own load reports it.
class ArtPreload {
  public:
    void start(const std::vector<std::string>& paths);
    // Once a frame: the finished ones into the cache.
    void collect();
    // Waits for the rest, when the art is needed now.
    void finish();

  private:
    void store(const std::string& path, PngDecodeJob& job);
    std::vector<std::pair<std::string, std::unique_ptr<PngDecodeJob>>> jobs_;
};
