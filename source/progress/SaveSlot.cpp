#include "source/progress/SaveSlot.h"

#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "source/input/PlayerSettings.h"
#include "source/progress/Highscore.h"

namespace {

// A fraction is cut toward zero, a flag counts as 0 or 1, anything else is slot 0.
int32_t slotNumber(const rt::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    return v.isNumber() ? v.asInt() : 0;
}

} // namespace

int32_t SaveSlot::bindPreferredSlot() {
    FlxSave* save = FlxG::save;
    if (!save) throw rt::Error("SaveSlot.bindPreferredSlot: the engine's save object does not exist yet");
    if (save->get_isBound()) save->close();
    if (!save->bind("preferredSave", savePath))
        throw rt::Error("SaveSlot.bindPreferredSlot: cannot bind the save object \"preferredSave\"");
    int32_t slot = 0;
    if (save->data->has("preferredSave"))
        slot = slotNumber(save->data->get("preferredSave"));
    else
        save->data->set("preferredSave", 0);
    save->close();
    if (!save->bind(slotName(slot), savePath))
        throw rt::Error("SaveSlot.bindPreferredSlot: cannot bind the save object \"" + slotName(slot) + "\"");
    PlayerSettings::init();
    Highscore::load();
    return slot;
}

RT_REFLECT(SaveSlot, "SaveSlot", "SaveSlot") {
    b.staticMethod("bindPreferredSlot", &SaveSlot::bindPreferredSlot)
        .staticMethod("slotName", &SaveSlot::slotName);
}
