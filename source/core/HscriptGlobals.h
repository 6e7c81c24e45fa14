#pragma once

#include "source/core/HscriptSoundFrontEndWrapper.h"

#include "runtime/Binding.h"

// The engine's globals as scripts see them under the name FlxG: a chosen subset of the engine's
// FlxG, live in both directions, with sound replaced by a wrapper that plays files by path.
class HscriptGlobals {
    RT_STATIC_CLASS(HscriptGlobals)
  public:
    // The view's own object fields. A script may replace them; that changes only the view, and a
    // value of the wrong kind is stored as empty.
    static rt::Value get_VERSION();
    static rt::Value get_mouse();
    static rt::Value get_random();
    static rt::Ref<HscriptSoundFrontEndWrapper> sound;

    // Gives sound a new wrapper around the engine's front end and takes the engine's mouse.
    static void init();

    // What scripts hold as FlxG: reads and writes go to the members above, unknown names read as
    // empty, and writes to unknown or read-only names change nothing.
    static rt::Value view();
};
