/*
 * Looks up one score record by song, difficulty and view, and shows it as text on a dark square.
 * Both ways of changing the panel end in changeSong, which reads the record again and rewrites
 * both texts.
 */
#include "source/menus/SongInfoPanel.h"

#include "source/menus/DisplayOptions.h"
#include "source/menus/SongInfoLines.h"
#include "source/progress/Highscore.h"

namespace {
// One modifier of the three with a truthy value is enough.
bool fullComboModifierOn(const rt::Value& modifiers) {
    for (const char* name : {"mfc", "gfc", "fc"})
        if (modifiers.get(name).get("value").truthy()) return true;
    return false;
}
} // namespace

// The children are added while the group stands at 0, 0, so their coordinates are offsets within
// the panel; setPosition then moves them together. The score text holds a placeholder until the
// first changeSong.
SongInfoPanel::SongInfoPanel(double x, double y, std::string song, int32_t difficulty)
    : FlxTypedSpriteGroup(0, 0), curSong(std::move(song)), curDiff(difficulty) {
    backpanel = rt::make<FlxSprite>();
    // The colour is ARGB: black at alpha 0xCC, which is 80 % opaque.
    backpanel->makeGraphic(side, side, int32_t(0xCC000000));
    scoreTxt = rt::make<FlxText>(20, 20, 350, "a", textSize);
    displayTxt = rt::make<FlxText>(20, 260, 0, displaying, textSize);
    add(backpanel.get());
    add(scoreTxt.get());
    add(displayTxt.get());
    setPosition(x, y);
}

void SongInfoPanel::changeSong(const std::string& song, int32_t difficulty) {
    curSong = song;
    curDiff = difficulty;
    SongInfoLines::Shown shown;
    // The lookups share the same song, difficulty and view, so the lines describe a single record.
    shown.score = Highscore::getScore(song, difficulty, displaying);
    shown.accuracy = Highscore::getAccuracy(song, difficulty, displaying);
    shown.fcLevel = Highscore::getFCLevel(song, difficulty, displaying);
    shown.judge = Highscore::getJudge(song, difficulty, displaying);
    shown.fullComboModifier = fullComboModifierOn(Highscore::getModifiersUsed(song, difficulty, displaying));
    scoreTxt->set_text(SongInfoLines::text(shown, displaying));
    displayTxt->set_text(displaying);
}

void SongInfoPanel::changeDisplay(int32_t change) {
    // The view is kept as a string and stepped as a number. The stepped value must have a name,
    // because the result of toString is dereferenced unchecked.
    int32_t view = DisplayOptions::step(DisplayOptions::fromString(displaying), change);
    displaying = *DisplayOptions::toString(view);
    // Comes after the new view is stored, because changeSong reads it; a change of 0 thus acts as
    // a refresh.
    changeSong(curSong, curDiff);
}

// The panel's constructor has no default arguments here, while changeDisplay defaults to 0.
RT_REFLECT(SongInfoPanel, "SongInfoPanel", "SongInfoPanel") {
    b.parent<FlxTypedSpriteGroup>()
        .ctor<double, double, std::string, int32_t>({})
        .field("backpanel", &SongInfoPanel::backpanel)
        .field("scoreTxt", &SongInfoPanel::scoreTxt)
        .field("displaying", &SongInfoPanel::displaying)
        .field("curSong", &SongInfoPanel::curSong)
        .field("displayTxt", &SongInfoPanel::displayTxt)
        .field("curDiff", &SongInfoPanel::curDiff)
        .method("changeSong", &SongInfoPanel::changeSong)
        .method("changeDisplay", &SongInfoPanel::changeDisplay, {0});
}
