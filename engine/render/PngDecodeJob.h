#pragma once

#include "engine/render/BitmapData.h"

#include <memory>
#include <string>

// A PNG decoded on a worker thread, so that a large image costs no frame. The bitmap itself is made
// on the main thread (runtime objects live there only) when it is taken.
class PngDecodeJob {
  public:
    // Checks the header's size first and throws as BitmapData::fromBytes does.
    PngDecodeJob(std::string bytes, const std::string& name);
    // A worker still running frees what it decodes itself.
    ~PngDecodeJob();
    PngDecodeJob(const PngDecodeJob&) = delete;
    PngDecodeJob& operator=(const PngDecodeJob&) = delete;

    bool done() const;
    // Waits for the worker. Null when it could not decode: the caller's own decode says why.
    rt::Ref<BitmapData> take();

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
