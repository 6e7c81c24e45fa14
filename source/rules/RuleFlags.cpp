#include "source/rules/RuleFlags.h"

#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "source/core/OptionsHandler.h"

bool RuleFlags::option(std::string_view name) {
    rt::Ref<rt::Record> options = OptionsHandler::get_options();
    return options && options->get(name).truthy();
}

bool RuleFlags::saveKey(std::string_view name) {
    // Before the engine's services start there is no save object to read.
    return FlxG::save && FlxG::save->data && FlxG::save->data->get(name).truthy();
}
