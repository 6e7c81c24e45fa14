#include "engine/core/FlxSubState.h"

#include "engine/core/SceneProxy.h"

#include "engine/fx/FlxColor.h"
#include "engine/scene/FlxCamera.h"

FlxSubState::FlxSubState(int32_t bgColor) : bgColor_(bgColor) {}

void FlxSubState::draw() {
    if (FlxColor::getAlpha(bgColor_) > 0)
        for (auto* camera : getCameras())
            if (camera && camera->visible && camera->exists) camera->fill(bgColor_, true, 1.0);
    FlxState::draw();
}

void FlxSubState::destroy() {
    openCallback = rt::Value();
    closeCallback = rt::Value();
    parent_.reset(nullptr);
    FlxState::destroy();
}

void FlxSubState::close() {
    auto* parent = parent_.get();
    if (parent && parent->subState.get() == this) parent->closeSubState();
}

RT_REFLECT(FlxSubState, "FlxSubState", "flixel.FlxSubState") {
    b.parent<FlxState>()
        .ctor<int32_t>({0})
        .extensible<StateProxy<FlxSubState>, int32_t>({0})
        .field("openCallback", &FlxSubState::openCallback)
        .field("closeCallback", &FlxSubState::closeCallback)
        .property("bgColor", &FlxSubState::get_bgColor, &FlxSubState::set_bgColor)
        .method("close", &FlxSubState::close);
}
