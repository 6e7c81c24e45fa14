/*
 * Loads the options file on demand and caches the parsed record for C++ callers and scripts alike.
 */
#include "source/progress/OptionsHandler.h"

#include "source/core/CoolUtil.h"
#include "source/core/QTBAssets.h"

bool OptionsHandler::needToRefresh = true;
rt::Ref<rt::Record> OptionsHandler::lastOptions;

rt::Ref<rt::Record> OptionsHandler::get_options() {
    if (needToRefresh || !lastOptions) {
        auto text = QTBAssets::getJson("assets/data/options");
        rt::Value parsed;
        try {
            if (text) parsed = CoolUtil::parseJson(*text);
        } catch (const rt::Error& e) {
            // The reader names its source "JSON Data"; the player needs to know which file it was.
            throw rt::Error("assets/data/options: " + std::string(e.what()));
        }
        auto* record = parsed.asRecord();
        // Throwing before the assignments below leaves the previous record and the refresh flag as
        // they were, so the next call tries the file again.
        if (text && !record) throw rt::Error("assets/data/options: the options are not a JSON object");
        // A reload makes a new record; a reference kept from before still points to the old one.
        lastOptions = record ? rt::Ref<rt::Record>(record) : rt::make<rt::Record>();
        needToRefresh = false;
    }
    return lastOptions;
}

RT_REFLECT(OptionsHandler, "OptionsHandler", "OptionsHandler") {
    b.staticProperty("options", &OptionsHandler::get_options)
        .staticField("needToRefresh", &OptionsHandler::needToRefresh)
        .staticField("lastOptions", &OptionsHandler::lastOptions);
}
