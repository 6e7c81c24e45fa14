#pragma once

#include "engine/audio/FlxSound.h"

// The engine sound whose loadEmbedded takes a file path too, read through the file facade, so
// a script's path stays inside the working directory.
class DynamicSound : public FlxSound {
    RT_CLASS(DynamicSound)
  public:
    DynamicSound* loadEmbedded(rt::Value sound, bool looped = false, bool autoDestroy = false,
                               rt::Value onComplete = rt::Value());
};
