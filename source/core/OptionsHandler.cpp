/*
 * Keeps the game's options in one shared record, read from the options file when needToRefresh is
 * set or no record is held. set_options() writes the file and marks the record as out of date, so
 * the next get_options() reads it back. offset() goes through the same getter and checks the
 * value's range.
 */
#include "source/core/OptionsHandler.h"

#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"

#include <cmath>

// Starts true so that the first use reads the file. Scripts can set it to force another read.
bool OptionsHandler::needToRefresh = true;
rt::Ref<rt::Record> OptionsHandler::lastOptions;

namespace {

// Overwrites the listed options in the record itself; options not listed, such as the offset, keep
// their values.
void applyDancePreset(rt::Record& options) {
    static const std::initializer_list<rt::Record::Field> preset = {
        {"skipVictoryScreen", false}, {"skipModifierMenu", true},
        {"alwaysDoCutscenes", false}, {"useCustomInput", true},
        {"allowEditOptions", false},  {"useSaveDataMenu", false},
        {"preferredSave", 0},         {"style", true},
        {"stressTankmen", false},     {"ignoreUnlocks", true},
        {"newJudgementPos", true},    {"emuOsuLifts", false},
        {"useVornHealth", false},     {"useMissStun", false},
        {"accuracyMode", 0},          {"dontMuteMiss", true},
        {"allowStoryMode", true},     {"allowFreeplay", true},
        {"allowDonate", false},       {"hitSounds", false},
        {"titleToggle", true},        {"fpsCap", 60}};
    for (const auto& [key, value] : preset)
        options.set(key, value);
}

} // namespace

rt::Ref<rt::Record> OptionsHandler::get_options() {
    if (needToRefresh || !lastOptions) {
        QTBAssets::removeStaleTemporaries(filePath);
        auto text = QTBAssets::getJson("assets/data/options");
        if (!text) RT_LOG(std::string(filePath) + ": no options file; every option takes its default");
        rt::Value parsed =
            text ? JsonFile::parse(*text, JsonFile::fileOf("assets/data/options")) : rt::Value();
        auto* record = parsed.asRecord();
        // Text that parses to something other than an object is an error, while a missing file
        // gives an empty record. needToRefresh is still set when this raises, so the next call
        // reads the file again.
        if (text && !record) throw rt::Error("assets/data/options: the options are not a JSON object");
        lastOptions = record ? rt::Ref<rt::Record>(record) : rt::make<rt::Record>();
        needToRefresh = false;
    }
    // Applied on every call, not just after a read, so while danceMode is on, changes made to the
    // preset options in the shared record do not last.
    if (lastOptions->get("danceMode").truthy()) applyDancePreset(*lastOptions);
    return lastOptions;
}

double OptionsHandler::offset() {
    rt::Value value = get_options()->get("offset");
    if (value.isNull()) return 0;
    // NaN fails this comparison and so takes the logged path to 0. A missing option returned 0
    // above without a log line.
    if (value.isNumber() && std::fabs(value.asFloat()) <= mostOffset) return value.asFloat();
    std::string line = std::string(filePath) + ": the offset " + value.toString() +
                       " is not a number of milliseconds from -10000 to 10000; 0 is used";
    if (rt::LogOnce::first(line)) RT_LOG(line);
    return 0;
}

rt::Value OptionsHandler::set_options(const rt::Value& options) {
    auto* record = options.asRecord();
    if (!record)
        throw rt::Error(std::string(filePath) + ": the options must be a record, not " + options.typeName() +
                        "; the file is left as it was");
    // Set before the write, so a successful save is followed by a fresh read. That read makes a
    // new record, and references to the earlier one no longer follow the options.
    needToRefresh = true;
    try {
        QTBAssets::saveContent(filePath, CoolUtil::stringifyJson(options, true));
    } catch (const rt::Error& e) {
        // A read-only folder or a full disk must not end the game: the new values serve this run.
        std::string message = QTBAssets::writeFailure(filePath);
        std::string reason = e.what();
        // The reason is logged alone when it already begins with the general message, which would
        // otherwise appear twice.
        RT_LOG(reason.starts_with(message) ? reason : message + " (" + reason + ")");
        // Holds the caller's own record, and clearing the flag keeps the next call from replacing
        // it with the old contents of the file.
        lastOptions = record;
        needToRefresh = false;
    }
    return options;
}

RT_REFLECT(OptionsHandler, "OptionsHandler", "OptionsHandler") {
    b.staticProperty("options", &OptionsHandler::get_options, &OptionsHandler::set_options)
        .staticMethod("offset", &OptionsHandler::offset)
        .staticField("needToRefresh", &OptionsHandler::needToRefresh)
        .staticField("lastOptions", &OptionsHandler::lastOptions);
}
