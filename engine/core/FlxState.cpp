#include "engine/core/FlxState.h"

#include "engine/core/FlxG.h"
#include "engine/core/FlxSubState.h"
#include "engine/core/SceneProxy.h"
#include "engine/input/FlxInputFrontEnd.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraFrontEnd.h"

FlxState::FlxState(int32_t maxSize) : FlxGroup(maxSize) {}
FlxState::~FlxState() = default;

void FlxState::create() {}

void FlxState::draw() {
    if (persistentDraw || !subState) FlxGroup::draw();
    if (subState) subState->draw();
}

void FlxState::destroy() {
    if (subState) {
        auto sub = subState;
        subState = nullptr;
        sub->destroy();
    }
    requestedSubState_ = nullptr;
    FlxGroup::destroy();
}

bool FlxState::switchTo(FlxState*) {
    return true;
}

void FlxState::openSubState(FlxSubState* sub) {
    requestSubStateReset_ = true;
    requestedSubState_ = sub;
}

void FlxState::closeSubState() {
    requestSubStateReset_ = true;
    requestedSubState_ = nullptr;
}

void FlxState::resetSubState() {
    if (subState) {
        auto old = subState;
        subState = nullptr;
        if (!old->closeCallback.isNull()) rt::callValue(old->closeCallback, {});
        if (destroySubStates) old->destroy();
        old = nullptr;
        // A closed transition or menu leaves its unique art behind in the cache.
        if (FlxG::bitmap) FlxG::bitmap->clearUnused();
    }
    subState = requestedSubState_;
    requestedSubState_ = nullptr;
    if (!subState) return;
    if (!persistentUpdate && FlxG::inputs) FlxG::inputs->reset();
    subState->parent_.reset(this);
    if (!subState->created_) {
        subState->created_ = true;
        subState->create();
    }
    if (!subState->openCallback.isNull()) rt::callValue(subState->openCallback, {});
}

void FlxState::tryUpdate(double elapsed) {
    if (persistentUpdate || !subState) update(elapsed);
    if (requestSubStateReset_) {
        requestSubStateReset_ = false;
        resetSubState();
    }
    if (subState) subState->tryUpdate(elapsed);
}

int32_t FlxState::get_bgColor() const {
    return FlxG::cameras ? FlxG::cameras->get_bgColor() : 0;
}

int32_t FlxState::set_bgColor(int32_t color) {
    if (FlxG::cameras) FlxG::cameras->set_bgColor(color);
    return color;
}

RT_REFLECT(FlxState, "FlxState", "flixel.FlxState") {
    b.parent<FlxGroup>()
        .ctor<int32_t>({0})
        .extensible<StateProxy<FlxState>, int32_t>({0})
        .field("persistentUpdate", &FlxState::persistentUpdate)
        .field("persistentDraw", &FlxState::persistentDraw)
        .field("destroySubStates", &FlxState::destroySubStates)
        .field("subState", &FlxState::subState)
        .property("bgColor", &FlxState::get_bgColor, &FlxState::set_bgColor)
        .method("create", &FlxState::create)
        .method("switchTo", &FlxState::switchTo)
        .method("openSubState", &FlxState::openSubState)
        .method("closeSubState", &FlxState::closeSubState)
        .method("resetSubState", &FlxState::resetSubState)
        .method("tryUpdate", &FlxState::tryUpdate)
        .method("onFocus", &FlxState::onFocus)
        .method("onFocusLost", &FlxState::onFocusLost)
        .method("onResize", &FlxState::onResize);
}
