/*
 * Counts nested operations in depth_ and turns flush calls made inside them into one when the
 * outermost ends.
 */
#include "source/progress/SaveBatch.h"

#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"

SaveBatch::SaveBatch() {
    ++depth_;
}

SaveBatch::~SaveBatch() {
    if (--depth_ > 0 || !pending_) return;
    pending_ = false;
    if (FlxG::save) FlxG::save->flush();
}

void SaveBatch::flush() {
    if (depth_ > 0)
        pending_ = true;
    else if (FlxG::save)
        FlxG::save->flush();
}
