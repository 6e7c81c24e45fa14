#include "source/progress/SaveSlot.h"

#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "runtime/StringMap.h"
#include "source/input/PlayerSettings.h"
#include "source/progress/Highscore.h"
#include "source/progress/SaveBatch.h"

namespace {

// A fraction is cut toward zero, a flag counts as 0 or 1, anything else is slot 0.
int32_t slotNumber(const rt::Value& v) {
    if (v.isBool()) return v.asBool() ? 1 : 0;
    return v.isNumber() ? v.asInt() : 0;
}

FlxSave& gameSave(const char* operation) {
    if (!FlxG::save)
        throw rt::Error(std::string("SaveSlot.") + operation +
                        ": the engine's save object does not exist yet");
    return *FlxG::save;
}

void bindOrRaise(FlxSave& save, const std::string& name, const char* operation) {
    if (!save.bind(name, SaveSlot::savePath))
        throw rt::Error(std::string("SaveSlot.") + operation + ": cannot bind the save object \"" + name +
                        "\"");
}

void seedScores(FlxSave& save) {
    auto scores = rt::make<rt::StringMap>();
    scores->set("tutorial", 0);
    save.data->set("songScores", rt::Value(scores.get()));
}

} // namespace

int32_t SaveSlot::bindPreferredSlot() {
    FlxSave& save = gameSave("bindPreferredSlot");
    SaveBatch batch;
    if (save.get_isBound()) save.close();
    bindOrRaise(save, "preferredSave", "bindPreferredSlot");
    int32_t slot = 0;
    if (save.data->has("preferredSave"))
        slot = slotNumber(save.data->get("preferredSave"));
    else
        save.data->set("preferredSave", 0);
    save.close();
    bindOrRaise(save, slotName(slot), "bindPreferredSlot");
    PlayerSettings::init();
    Highscore::load();
    return slot;
}

void SaveSlot::loadSlot(int32_t slot) {
    FlxSave& save = gameSave("loadSlot");
    SaveBatch batch;
    if (save.get_isBound()) save.close();
    bindOrRaise(save, slotName(slot), "loadSlot");
    if (save.data->get("songScores").isNull()) seedScores(save);
    Highscore::load();
    // The next start binds the slot that "preferredSave" names, so the choice is kept there too.
    auto preferred = rt::make<FlxSave>();
    bindOrRaise(*preferred, "preferredSave", "loadSlot");
    preferred->data->set("preferredSave", slot);
    preferred->close();
}

void SaveSlot::eraseSlot(int32_t slot) {
    FlxSave& save = gameSave("eraseSlot");
    bool wasBound = save.get_isBound();
    std::string bound = save.get_name();
    // Binding drops what is not on disk; the bound slot's records must survive the detour.
    if (wasBound) save.flush();
    bindOrRaise(save, slotName(slot), "eraseSlot");
    save.erase();
    // Left unflushed: the rebinding below drops it, so the erased file stays gone.
    seedScores(save);
    // With nothing bound before, the erased slot stays bound.
    if (wasBound) bindOrRaise(save, bound, "eraseSlot");
    Highscore::load();
}

RT_REFLECT(SaveSlot, "SaveSlot", "SaveSlot") {
    b.staticMethod("bindPreferredSlot", &SaveSlot::bindPreferredSlot)
        .staticMethod("slotName", &SaveSlot::slotName)
        .staticMethod("loadSlot", &SaveSlot::loadSlot)
        .staticMethod("eraseSlot", &SaveSlot::eraseSlot);
}
