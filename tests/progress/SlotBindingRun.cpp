// One run of the start-up slot binding, as a separate program so that several runs can share
// the save folder the way launches of the game do.
//   slot_binding_run start         binds the slot, prints "<save name> <score>", records a score
//   slot_binding_run prefer JSON   stores JSON as the preferred slot, as an earlier run might have
//   slot_binding_run show          prints the stored preferred slot
#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "runtime/Json.h"
#include "runtime/Record.h"
#include "runtime/StringMap.h"
#include "source/progress/Highscore.h"
#include "source/progress/SaveSlot.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    auto save = rt::make<FlxSave>();
    FlxG::save = save.get();
    try {
        if (mode == "start") {
            SaveSlot::bindPreferredSlot();
            rt::Value score = Highscore::songScores->get("probe");
            std::cout << save->get_name() << " " << (score.isNull() ? "none" : score.toString()) << "\n";
            Highscore::setScore("probe", 7);
        } else if (mode == "prefer" && argc > 2) {
            save->bind("preferredSave", SaveSlot::savePath);
            save->data->set("preferredSave", rt::parseJson(argv[2]));
            save->close();
        } else if (mode == "show") {
            save->bind("preferredSave", SaveSlot::savePath);
            std::cout << save->data->get("preferredSave").toString() << "\n";
        } else {
            std::cerr << "usage: slot_binding_run start | prefer JSON | show\n";
            return 2;
        }
    } catch (const rt::Error& e) {
        std::cerr << "Error: " << e.what() << "\n";
        return 1;
    }
    FlxG::save = nullptr;
    return 0;
}
