/*
 * Lets a sound be loaded from a path by turning the path into a sound through QTBAssets before the
 * engine's own loadEmbedded runs.
 */
#include "source/core/DynamicSound.h"

#include "source/core/QTBAssets.h"

DynamicSound* DynamicSound::loadEmbedded(rt::Value sound, bool looped, bool autoDestroy,
                                         rt::Value onComplete) {
    // Values that are not strings go to the engine unchanged.
    if (sound.isString()) sound = rt::Value(QTBAssets::getSound(sound.asString()));
    FlxSound::loadEmbedded(sound, looped, autoDestroy, onComplete);
    return this;
}

RT_REFLECT(DynamicSound, "DynamicSound", "DynamicSound") {
    b.parent<FlxSound>().ctor<>().method("loadEmbedded", &DynamicSound::loadEmbedded,
                                         {false, false, rt::Value()});
}
