#pragma once

#include "engine/core/FlxSubState.h"
#include "engine/ui/FlxUIState.h"
#include "runtime/ScriptProxy.h"

#include <type_traits>

// The object that stands for an instance of a script class extending a scene class: the engine's
// per-frame hooks reach the script's overrides, and the compiled ones run when it has none.
template <class Base> class SceneProxy : public rt::ScriptProxy<Base> {
  public:
    using rt::ScriptProxy<Base>::ScriptProxy;

    void update(double elapsed) override {
        if (!this->scriptHook("update", {rt::Value(elapsed)})) Base::update(elapsed);
    }
    void draw() override {
        if (!this->scriptHook("draw", {})) Base::draw();
    }
    void kill() override {
        if (!this->scriptHook("kill", {})) Base::kill();
    }
    void revive() override {
        if (!this->scriptHook("revive", {})) Base::revive();
    }
    void destroy() override {
        if (!this->scriptHook("destroy", {})) Base::destroy();
    }
};

// UI states add the widgets' event hook.
template <class Base, bool = std::is_base_of_v<FlxUIState, Base>>
class UIStateHooks : public SceneProxy<Base> {
  public:
    using SceneProxy<Base>::SceneProxy;
};
template <class Base> class UIStateHooks<Base, true> : public SceneProxy<Base> {
  public:
    using SceneProxy<Base>::SceneProxy;
    void getEvent(const std::string& id, rt::Object* sender, rt::Value data, rt::Value params) override {
        if (!this->scriptHook("getEvent", {rt::Value(id), rt::Value(sender), data, params}))
            Base::getEvent(id, sender, data, params);
    }
};

// States add the hooks the game calls on screens.
template <class Base> class StateProxy : public UIStateHooks<Base> {
  public:
    using UIStateHooks<Base>::UIStateHooks;

    void create() override {
        if (!this->scriptHook("create", {})) Base::create();
    }
    bool switchTo(FlxState* next) override {
        if (auto r = this->scriptHook("switchTo", {rt::Value(next)})) return r->truthy();
        return Base::switchTo(next);
    }
    void openSubState(FlxSubState* sub) override {
        if (!this->scriptHook("openSubState", {rt::Value(sub)})) Base::openSubState(sub);
    }
    void closeSubState() override {
        if (!this->scriptHook("closeSubState", {})) Base::closeSubState();
    }
    void onFocus() override {
        if (!this->scriptHook("onFocus", {})) Base::onFocus();
    }
    void onFocusLost() override {
        if (!this->scriptHook("onFocusLost", {})) Base::onFocusLost();
    }
};
