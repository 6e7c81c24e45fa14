/*
 * Plays the next dance animation on each dance() call, with danceDir remembering the side between
 * calls.
 */
#include "source/core/MetroSprite.h"

MetroSprite::MetroSprite(double x, double y, bool danceInPlace)
    : DynamicSprite(x, y), danceInPlace(danceInPlace) {}

void MetroSprite::dance() {
    // Flipped before use, so the first dance of a new sprite is "danceRight". It flips in place
    // too.
    danceDir = !danceDir;
    const char* name = danceInPlace ? "idle" : danceDir ? "danceRight" : "danceLeft";
    // The first flag forces a restart even when the same animation is still running, as "idle" may
    // be.
    animation->play(name, true, false, 0);
}

RT_REFLECT(MetroSprite, "MetroSprite", "plugins.tools.MetroSprite") {
    b.parent<DynamicSprite>()
        .ctor<double, double, bool>({0.0, 0.0, false})
        .field("danceDir", &MetroSprite::danceDir)
        .field("danceInPlace", &MetroSprite::danceInPlace)
        .method("dance", &MetroSprite::dance);
}
