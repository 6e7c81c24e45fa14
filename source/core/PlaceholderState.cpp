/*
 * Builds a text as wide as the screen from the fixed message, centres it both ways and adds it
 * after the base class's create.
 */
#include "source/core/PlaceholderState.h"

#include "engine/core/FlxAxes.h"
#include "engine/core/FlxG.h"
#include "engine/scene/FlxText.h"

void PlaceholderState::create() {
    FlxState::create();
    auto text = rt::make<FlxText>(0, 0, FlxG::width, message, 32);
    text->setFormat("", 32, int32_t(0xFFFFFFFF), "center", rt::Value(), 0, false);
    text->screenCenter(FlxAxes::XY);
    add(text.get());
}

RT_REFLECT(PlaceholderState, "PlaceholderState", "PlaceholderState") {
    b.parent<FlxState>().ctor<>();
}
