/*
 * Builds one sprite per listed difficulty from the table file and keeps just the selected one
 * visible. The constructor reads the table and fills the group in index order, so a difficulty's
 * number is also its sprite's place in the group. Stepping is left to DifficultyManager, which
 * must have its table loaded before a selector is made, because the constructor already takes a
 * step.
 */
#include "source/progress/DifficultyIcons.h"

#include "engine/anim/FlxAnimationController.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/Log.h"
#include "source/core/JsonFile.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"

namespace {
std::string ownOrFallback(const std::string& own, const std::string& fallback) {
    return QTBAssets::exists(own) ? own : fallback;
}
} // namespace

DifficultyIcons::DifficultyIcons(rt::ListOf<std::string> names, int32_t defaultDiff, double x, double y)
    : group(rt::make<FlxTypedGroup>()), defaultDiff(defaultDiff), difficulties(std::move(names)) {
    rt::Value table = JsonFile::readOptional(DifficultyManager::tablePath);
    rt::Array* entries = table.get("difficulties").asArray();
    for (size_t i = 0; i < difficulties.size(); ++i) {
        // Only indices past the table's end are skipped, so the sprites added before them keep
        // matching their difficulty's index.
        if (!entries || i >= entries->size()) {
            RT_LOG(std::string(DifficultyManager::tablePath) + ": no entry for the difficulty " +
                   difficulties[i] + "; it has no image");
            continue;
        }
        addImage(entries->at(int64_t(i)), x, y, int32_t(i) == defaultDiff);
    }
    difficulty = defaultDiff;
    // A step of 0 keeps the default if week 0 offers it and otherwise moves on to the next
    // difficulty offered.
    changeDifficulty();
}

void DifficultyIcons::addImage(const rt::Value& entry, double x, double y, bool shown) {
    auto sprite = rt::make<FlxSprite>(x, y);
    rt::Value offset = entry.get("offset");
    sprite->offset->x = offset.isNumber() ? offset.asFloat() : 0;
    std::string own = imageFolder + entry.get("name").toString();
    std::string fallback = fallbackSheet;
    auto frames = OptionalContent::sparrow(ownOrFallback(own + ".png", fallback + ".png"),
                                           ownOrFallback(own + ".xml", fallback + ".xml"));
    sprite->set_frames(frames.get());
    // The frames must be set first, because the prefix is searched among them.
    sprite->animation->addByPrefix("diff", entry.get("anim").toString(), 30, true, false, false);
    sprite->animation->play("diff", false, false, 0);
    sprite->visible = shown;
    group->add(sprite.get());
}

FlxSprite* DifficultyIcons::get_activeDiff() const {
    return difficulty >= 0 ? group->memberAt<FlxSprite>(size_t(difficulty)) : nullptr;
}

void DifficultyIcons::changeDifficulty(int32_t step, int32_t week) {
    // The manager returns an index wrapped into its table, so a step past either end comes round
    // to the other.
    difficulty = DifficultyManager::changeDiffStorySans(difficulty, step, week)->difficulty;
    group->each<FlxSprite>([](FlxSprite& sprite) { sprite.visible = false; });
    if (FlxSprite* active = get_activeDiff()) active->visible = true;
}

// Uses the selector's own names and default. With easy, normal, hard and default 1, index 0 gives
// "-easy", 1 gives no ending and 2 gives "-hard"; an index outside the list also gives none.
std::string DifficultyIcons::getDiffEnding() const {
    if (difficulty == defaultDiff) return "";
    return difficulty >= 0 && size_t(difficulty) < difficulties.size()
               ? "-" + difficulties[size_t(difficulty)]
               : "";
}

RT_REFLECT(DifficultyIcons, "DifficultyIcons", "DifficultyIcons") {
    using T = DifficultyIcons;
    b.ctor<rt::ListOf<std::string>, int32_t, double, double>({rt::Value(), 1, 0.0, 0.0})
        .field("group", &T::group)
        .field("difficulty", &T::difficulty)
        .field("defaultDiff", &T::defaultDiff)
        .field("difficulties", &T::difficulties)
        .property("activeDiff", &T::get_activeDiff)
        .method("changeDifficulty", &T::changeDifficulty, {0, 0})
        .method("getDiffEnding", &T::getDiffEnding)
        .staticMethod("getEndingFP", &T::getEndingFP)
        .staticMethod("getDefaultDiffFP", &T::getDefaultDiffFP)
        .staticMethod("changeDifficultyFreeplay", &T::changeDifficultyFreeplay, {0});
}
