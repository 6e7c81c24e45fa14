#include "source/rules/RuleFlags.h"

#include "runtime/Registry.h"
#include "source/progress/OptionsHandler.h"

bool RuleFlags::option(std::string_view name) {
    rt::Ref<rt::Record> options = OptionsHandler::get_options();
    return options && options->get(name).truthy();
}

bool RuleFlags::saveKey(std::string_view name) {
    // FlxG.save read by name, as a script would: the save object may not be bound yet.
    const rt::ClassInfo* flxG = rt::Registry::findClass("FlxG");
    const rt::StaticMember* save = flxG ? flxG->findStatic("save") : nullptr;
    return save && save->get && save->get().get("data").get(name).truthy();
}
