/*
 * Runs a script-backed sprite and a script-backed state inside the headless game and checks that
 * the engine's hooks reach the script. The fake script counts each hook by name and passes update
 * on to the engine's base class, so the count shows that the hook arrived and the sprite's
 * movement shows that the base ran too.
 */
#include "HeadlessGame.h"

#include "engine/core/FlxState.h"
#include "engine/scene/FlxSprite.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Stands in for a script class that overrides `update` and calls super.update() from it.
class FakeScriptClass : public rt::ScriptOverrides {
  public:
    std::map<std::string, int> calls;
    bool hasOverride(std::string_view name) const override { return name == "update" || name == "create"; }
    rt::Value callOverride(rt::Object& self, std::string_view name, const rt::Args& args) override {
        ++calls[std::string(name)];
        // The reference cast throws std::bad_cast if self is not a proxy, so a wrongly built
        // object fails loudly.
        if (name == "update") dynamic_cast<rt::ScriptProxyBase&>(self).callBase(self, "update", args);
        return rt::Value();
    }
    bool hasScriptField(std::string_view) const override { return false; }
    rt::Value getScriptField(rt::Object&, std::string_view) override { return rt::Value(); }
    void setScriptField(rt::Object&, std::string_view, const rt::Value&) override {}
    std::string scriptClassName() const override { return "ScriptThing"; }
};

TEST(ProxyTest, ScriptSubclassesGetTheEngineHooks) {
    HeadlessGame g(new FlxState());
    auto script = rt::make<FakeScriptClass>();
    auto* sprite = rt::Registry::findClass("FlxSprite");
    auto made = sprite->scriptProxy(script, rt::Args());
    auto* s = dynamic_cast<FlxSprite*>(made.get());
    ASSERT_NE(s, nullptr);
    // At 60 pixels a second, three steps of 1/60 s move the sprite by 3.
    s->velocity->x = 60;
    FlxG::state->add(s);
    g.step(3);
    EXPECT_EQ(script->calls["update"], 3);
    EXPECT_NEAR(s->x, 3.0, 1e-9) << "super.update() moved it";

    auto state = rt::Registry::findClass("FlxState")->scriptProxy(script, rt::Args());
    FlxG::switchState(dynamic_cast<FlxState*>(state.get()));
    g.step();
    // Sprite and state share one script object, so its update count now mixes both.
    EXPECT_EQ(script->calls["create"], 1);
    for (const char* name : {"FlxSubState", "FlxTypedGroup", "FlxSpriteGroup", "FlxTransitionableState"})
        EXPECT_TRUE(bool(rt::Registry::findClass(name)->scriptProxy)) << name;
}

} // namespace
