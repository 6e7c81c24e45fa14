#pragma once

#include "Canvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Frames drawn one by one, trimmed to their visible pixels, packed into one image and described by a
// TextureAtlas XML whose frame names are the animation prefix plus a four-digit index.
class SpriteSheet {
  public:
    using Draw = std::function<void(Canvas&, int frame)>;

    // Adds `count` frames named prefix0000, prefix0001, ... on a `width` x `height` frame.
    void addAnimation(const std::string& prefix, int count, int width, int height, const Draw& draw);
    // Adds frames under explicit indices (for sheets read by frame number).
    void addFrame(const std::string& name, int width, int height, const Draw& draw, int frame = 0);

    // Writes <dir>/<base>.png and <dir>/<base>.xml.
    void write(const std::string& dir, const std::string& base) const;

    struct Frame {
        std::string name;
        int frameWidth, frameHeight; // untrimmed size
        int trimX, trimY;            // offset of the kept pixels inside the frame
        std::unique_ptr<Canvas> pixels;
        int x = 0, y = 0; // place in the sheet
    };

  private:
    std::vector<Frame> frames_;
};
