#pragma once

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/scene/FlxSprite.h"

#include <cstdint>

// The note sheet of the editor's notes: decoded once per editor visit and shared by every note
// sprite, and one private copy per custom kind made from it once per visit, into which the kind's
// number is drawn.
class EdtNoteSheet {
  public:
    static constexpr const char* image = "assets/images/custom_ui/ui_packs/normal/NOTE_assets.png";
    static constexpr const char* xml = "assets/images/custom_ui/ui_packs/normal/NOTE_assets.xml";
    // The last custom copy: the editor's kinds end at note data 799.
    static constexpr int32_t lastCopy = 799 / 8 - 5;

    // The shared frames; no frames (one log line) when the sheet cannot be read.
    static FlxAtlasFrames& frames();
    // The next frames() decodes the sheet again (a new editor visit); the custom copies are let go.
    static void reset();
    // The frames over custom copy k, made on first use; null when the sheet has no frames or k
    // lies outside the editor's kinds.
    static FlxAtlasFrames* customFrames(int32_t k);
    // A sprite over the frames with one look's animations, registered by registration once per
    // visit: the animations every note of that look copies.
    static FlxAnimationController& looks(FlxFramesCollection& frames, int32_t look,
                                         void (*registration)(FlxSprite&, int32_t));
    // Whether the number has yet to be drawn on copy k's frame of that column; marks it drawn.
    static bool firstStamp(int32_t k, int32_t column);
};
