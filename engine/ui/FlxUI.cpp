/*
 * Updates a group of widgets so that their callbacks can change the group midway, and forwards
 * widget events to the current state.
 */
#include "engine/ui/FlxUI.h"

#include "engine/core/FlxG.h"
#include "engine/core/SceneProxy.h"
#include "engine/ui/FlxUIState.h"

#include <vector>

FlxUI::FlxUI(rt::Value, rt::Object*) : FlxSpriteGroup(0, 0, 0) {}

void FlxUI::update(double elapsed) {
    syncMembers();
    // Over a copy: a widget's callback may take widgets out of the group or destroy them.
    std::vector<rt::Ref<FlxBasic>> snapshot;
    // The references keep widgets alive until the loop ends, even when a callback removes them.
    // Empty slots are skipped.
    snapshot.reserve(group->members.size());
    for (size_t i = 0; i < group->members.size(); ++i)
        if (FlxBasic* m = group->members[i]) snapshot.emplace_back(m);
    for (auto& m : snapshot) {
        if (isDestroyed()) return;
        // Checked just before each update, since an earlier widget's callback may have killed or
        // destroyed this one.
        if (m->exists && m->active && !m->isDestroyed()) m->update(elapsed);
    }
    if (moves) updateMotion(elapsed);
    syncMembers();
}

void FlxUI::event(const std::string& id, rt::Object* sender, rt::Value data, rt::Value params) {
    // Holding the state and the sender keeps both alive if the handler switches state or drops the
    // widget.
    rt::Ref<FlxState> state(FlxG::state);
    auto* ui = dynamic_cast<FlxUIState*>(state.get());
    if (!ui || ui->isDestroyed()) return;
    rt::Ref<rt::Object> keep(sender);
    ui->getEvent(id, sender, std::move(data), std::move(params));
}

RT_REFLECT(FlxUI, "FlxUI", "flixel.addons.ui.FlxUI") {
    b.parent<FlxSpriteGroup>()
        .ctor<rt::Value, rt::Object*>({rt::Value(), rt::Value()})
        .extensible<SceneProxy<FlxUI>, rt::Value, rt::Object*>({rt::Value(), rt::Value()})
        .field("name", &FlxUI::name)
        .staticMethod("event", &FlxUI::event, {rt::Value()});
}
