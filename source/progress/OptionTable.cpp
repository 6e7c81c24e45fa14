/*
 * Supplies the rows of the options screen and carries values between them and the options record.
 * build makes the entries, masked drops hidden ones, fill loads the stored options into the
 * entries and indexes them by intName, and saved merges the indexed entries back into a copy of
 * the options. The entry records are shared between the list and the index, so an edit to a row is
 * seen by saved without another step. fill has to run before saved, or there is nothing to merge.
 */
#include "source/progress/OptionTable.h"

#include "source/progress/DataCopy.h"

#include <cmath>

namespace {

enum class Kind { Toggle, Number, Action };

// Filled by position. A toggle needs only the three strings; an action adds its kind, and a
// numeric row its amounts as well.
struct Row {
    const char* name;
    const char* desc;
    const char* intName;
    Kind kind = Kind::Toggle;
    // Numeric rows: amount (= default), min (absent when nullopt), max, precision (absent when nullopt).
    double amount = 0;
    std::optional<double> min = std::nullopt;
    double max = 0;
    std::optional<double> precision = std::nullopt;
};

rt::Ref<rt::Record> entryOf(const Row& row) {
    auto entry =
        rt::Record::of({{"name", row.name}, {"desc", row.desc}, {"intName", row.intName}, {"value", false}});
    // This flag makes fill pass over the row, which keeps it out of the index and so out of what
    // saved writes over the options.
    if (row.kind == Kind::Action) entry->set("ignore", true);
    if (row.kind != Kind::Number) return entry;
    // Whole numbers stay integers, so the file keeps writing 60 rather than 60.0.
    auto number = [](double v) { return v == std::floor(v) ? rt::Value(int32_t(v)) : rt::Value(v); };
    entry->set("amount", number(row.amount));
    // judge and preferJudgement have no lower bound here, so their records lack the key; a missing
    // min is not the same as a min of 0.
    if (row.min) entry->set("min", number(*row.min));
    entry->set("max", number(row.max));
    entry->set("defAmount", number(row.amount));
    if (row.precision) entry->set("precision", number(*row.precision));
    return entry;
}

// Only an explicit false or a numeric 0 hides a row. A null flag, as for a row the mask does not
// mention, keeps it visible.
bool maskHides(const rt::Value& flag) {
    return (flag.isBool() && !flag.asBool()) || (flag.isNumber() && flag.asFloat() == 0);
}

} // namespace

rt::Ref<rt::Array> OptionTable::build(size_t judgementPacks) {
    constexpr Kind number = Kind::Number, action = Kind::Action;
    // With no pack list the row still has one place: 0, shown as its number.
    double lastPack = judgementPacks > 0 ? double(judgementPacks - 1) : 0;
    const std::vector<Row> rows = {
        {"Always Show Cutscenes", "Force show cutscenes, even in freeplay", "alwaysDoCutscenes"},
        {"Skip Modifier Menu", "Skip the modifier menu", "skipModifierMenu"},
        {"Skip Victory Screen", "Skip the victory screen at the end of songs.", "skipVictoryScreen"},
        {"Skip Debug Screen", "Skip the warning screen that happens when you enter charting mode.",
         "skipDebugScreen"},
        {"Downscroll", "Put da arrows on the bottom and have em scroll down", "downscroll"},
        {"Don't mute on miss", "When missing notes, don't mute vocals", "dontMuteMiss"},
        {"Judge", "The Judge to use.", "judge", number, 9, std::nullopt, 10},
        {"Ghost Tapping", "Whether to allow spamming", "useCustomInput"},
        {"Show Song Position", "Whether to show the song bar.", "showSongPos"},
        {"Style", "Whether to use fancy style or default to base game.", "style"},
        {"Ignore Unlocks", "Show/Unlock all songs/weeks, even if you haven't met conditions.",
         "ignoreUnlocks"},
        {"New Judgement Layout", "Put judgements in a more convenient place.", "newJudgementPos"},
        {"Overwrite Judgement", "What judgement to display other than default, if any.", "preferJudgement",
         number, 0, std::nullopt, lastPack},
        {"Emulate Osu Lifts", "Whether to add lift notes at the end of sustains to force releasing buttons.",
         "emuOsuLifts"},
        {"Show Combo Breaks", "Whether to display any combo breaks by flashing the screen.",
         "showComboBreaks"},
        {"", "", "stressTankmen"},
        {"Use Vorn Health", "Use vorn engines health numbers when healing and dealing damage",
         "useVornHealth"},
        {"Use Miss Stun", "Prevent hitting notes for a short time after missing.", "useMissStun"},
        {"Don't Use Vile Rating", "Don't use the \"Vile\" rating", "ignoreVile"},
        {"Offset",
         "How much to offset notes when playing. Can fix some latency issues! Hold Control to scroll faster.",
         "offset", number, 0, -1000, 1000, 0.1},
        {"Accuracy Mode", "How accuracy is calculated. Complex = uses ms timing, Simple = uses rating only",
         "accuracyMode", number, 0, -1, 2},
        {"Credits", "Show the credits!", "credits", action},
        {"Sound Test...", "Listen to the soundtrack", "soundtest", action},
        {"Controls...", "Edit bindings!", "controls", action},
        {"Hit Sounds", "Play a sound when hitting a note", "hitSounds"},
        {"Fps Cap", "What should the max fps be.", "fpsCap", number, 60, 20, 240, 10},
        {"Allow Story Mode", "Show story mode from the main menu.", "allowStoryMode"},
        {"Allow Freeplay", "Show freeplay from the main menu.", "allowFreeplay"},
        {"Allow Donate Button", "Show the donate button from the main menu.", "allowDonate"},
        {"Toggle Title Background", "Turn on/off the title screen background.", "titleToggle", action},
        {"", "", "newchar", action},
        {"", "", "newstage", action},
        {"", "", "newsong", action},
        {"", "", "newweek", action},
        {"", "", "sort", action},
    };
    // The place in the table is the index, and titleToggle is reached below as index 29. Adding or
    // removing a row above it means changing that number too.
    auto list = rt::make<rt::Array>();
    for (const Row& row : rows)
        list->push(rt::Value(entryOf(row)));
    // Shown ticked, though the row is neither read nor written.
    list->at(29).asRecord()->set("value", true);
    return list;
}

rt::Ref<rt::Array> OptionTable::masked(const rt::Array& entries, const rt::Value& mask) {
    auto kept = rt::make<rt::Array>();
    for (const rt::Value& entry : entries.items()) {
        // Null when the mask is not a record, in which case the test below is skipped and the
        // entry is kept.
        auto* maskRecord = mask.asRecord();
        if (maskRecord && maskHides(maskRecord->get(entry.get("intName").toString()))) continue;
        kept->push(entry);
    }
    return kept;
}

void OptionTable::fill(const rt::Array& entries, const rt::Record& options, rt::Record& mapped) {
    for (const rt::Value& value : entries.items()) {
        auto* entry = value.asRecord();
        if (!entry || entry->get("ignore").truthy()) continue;
        std::string key = entry->get("intName").toString();
        mapped.set(key, value);
        rt::Value stored = options.get(key);
        entry->set("value", stored);
        // Without a stored number, a numeric row keeps the amount it had, which is the table's
        // default on a newly built list.
        if (!stored.isNumber()) continue;
        entry->set("amount", stored);
        // Compared as floats, so an integer 60 and a 60.0 count as equal. For fpsCap, a stored 60
        // gives false and 120 gives true.
        entry->set("value", stored.asFloat() != entry->get("defAmount").asFloat());
    }
}

rt::Ref<rt::Record> OptionTable::saved(const rt::Record& current, const rt::Record& mapped,
                                       int32_t preferredSave) {
    // The current record is shared with other readers, so the removal and the writes below are
    // done on a copy.
    rt::Value copy = deepCopy(rt::Value(const_cast<rt::Record*>(&current)));
    rt::Ref<rt::Record> out(copy.asRecord());
    // Dance mode ends with the first save from this screen.
    out->remove("danceMode");
    out->set("preferredSave", preferredSave);
    out->set("allowEditOptions", current.get("allowEditOptions"));
    out->set("useSaveDataMenu", true);
    // Written last, so an indexed row wins over the copied value; options outside the index keep
    // what the copy holds.
    for (const std::string& key : mapped.keys()) {
        rt::Value entry = mapped.get(key);
        auto* e = entry.asRecord();
        // On a numeric row, value only says whether the amount differs from the default, so the
        // amount is what gets stored: fpsCap at 120 writes 120, not true. Toggles write their
        // value.
        out->set(key, e && e->has("amount") ? e->get("amount") : entry.get("value"));
    }
    return out;
}

std::optional<std::string> OptionTable::numberName(const std::string& intName, double amount,
                                                   const std::vector<std::string>& judgementPacks) {
    if (intName == "judge") {
        if (amount == 9) return "Classic";
        if (amount == 10) return "Hard";
        // Amounts count from 0 but are shown from 1, so amount 3 reads as 4.
        return rt::Value(amount + 1).toString();
    }
    if (intName == "preferJudgement") {
        // The range test comes before the cast, so a negative amount never becomes a huge index.
        // An empty pack list always falls through to the plain number.
        if (amount >= 0 && amount < double(judgementPacks.size())) return judgementPacks[size_t(amount)];
        return std::nullopt;
    }
    if (intName == "accuracyMode") {
        static const char* const names[] = {"Disable", "Simple", "Complex", "Binary"};
        // The lowest amount is -1, hence the shift by one: -1 gives "Disable" and 2 gives
        // "Binary". Fractions and values outside the range get no name.
        if (amount == std::floor(amount) && amount >= -1 && amount <= 2) return names[int32_t(amount) + 1];
    }
    return std::nullopt;
}
