// The play state's judging of one taken note, its score pop-up, the accuracy and combo breaks.
#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "engine/fx/FlxTween.h"
#include "engine/scene/FlxTextBorderStyle.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"
#include "source/core/NativeCallback.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/play/ByName.h"
#include "source/play/ComboDigits.h"
#include "source/play/ConvertScore.h"
#include "source/play/FrameRates.h"
#include "source/play/HitJudging.h"
#include "source/play/Judgement.h"
#include "source/play/NoteView.h"
#include "source/play/PlayOption.h"
#include "source/play/PlayState.h"
#include "source/play/Ratings.h"
#include "source/play/UiPack.h"
#include "source/progress/ModifierState.h"
#include "source/rules/Conductor.h"
#include "source/rules/HelperFunctions.h"
#include "source/rules/RuleFlags.h"

#include <algorithm>
#include <cmath>

namespace {

// The values are matched by position, so their order has to follow the members of
// HitJudging::Counters. popUpScoreAt takes this copy, lets HitJudging::count change it and writes
// it back with storeCounters; a new counter has to be added in both functions.
HitJudging::Counters countersNow() {
    return {PlayState::sicks, PlayState::goods,  PlayState::bads,
            PlayState::shits, PlayState::misses, PlayState::ss};
}

void storeCounters(const HitJudging::Counters& c) {
    PlayState::sicks = c.sicks;
    PlayState::goods = c.goods;
    PlayState::bads = c.bads;
    PlayState::shits = c.shits;
    PlayState::misses = c.misses;
    PlayState::ss = c.ss;
}

rt::Value fadeOut() {
    return rt::Value(rt::Record::of({{"alpha", rt::Value(0)}}));
}

// The delay is in seconds. A tween without an update callback passes a null value for it.
rt::Value tweenOptions(double delay, rt::Value onComplete, rt::Value onUpdate = {}) {
    return rt::Value(rt::Record::of(
        {{"startDelay", rt::Value(delay)}, {"onComplete", onComplete}, {"onUpdate", onUpdate}}));
}

// The sprite goes after the delay plus the 0.2 seconds of fading.
void destroyWhenFaded(FlxSprite& sprite, double delay) {
    FlxTween::tween(
        &sprite, fadeOut(), 0.2,
        tweenOptions(delay, weakCallback(sprite, "PlayState.digitFaded", [](FlxSprite& s) { s.destroy(); })));
}

} // namespace

// The first argument is ignored: a call through here is judged where the song stands now. Hits
// with a known key time go to popUpScoreAt directly.
void PlayState::popUpScore(double, FlxSprite* daNote, bool playerOne, bool forcedMiss) {
    popUpScoreAt(Conductor::songPosition, daNote, playerOne, forcedMiss);
}

// Turns one taken note into accuracy, counters, health, score and the pop-up. The steps build on
// each other: the rating comes first, the accuracy gain is added before updateAccuracy divides it,
// and a combo break is applied before the digits are drawn.
void PlayState::popUpScoreAt(double judgedAt, FlxSprite* daNote, bool playerOne, bool forcedMiss) {
    if (!daNote) return;
    NoteView note(*daNote);
    // Negative is early and positive late: a strumTime of 1000 judged at 1030 gives 30. The sign
    // reaches wife3, the early flag of the rating sprite and the timing text, while the rating
    // itself is found from the distance.
    double offset = judgedAt - note.number("strumTime");
    double wife = HelperFunctions::wife3(offset, 1);
    if (vocals) vocals->set_volume(1);
    camZooming = true;

    bool mine = note.flag("mineNote");
    bool nuke = note.flag("nukeNote");
    bool sustain = note.flag("isSustainNote");
    // Mines and nukes are hazards, not notes: they change no counter and take no score.
    bool counted = !note.flag("dontCountNote") && !mine && !nuke;
    double distance = HitJudging::ratedDistance(offset, mine, nuke);
    std::string rating = Ratings::CalculateRating(distance, 0);
    // The note keeps the plain rating. Counters, health and the pop-up use the judgement derived
    // below, which also takes sustain pieces and forced misses into account.
    note.set("rating", rt::Value(rating));
    RT_LOG(rating);
    std::string judgement = HitJudging::judgement(rating, sustain, forcedMiss);

    int32_t mode = PlayOption::get("accuracyMode").asInt();
    // An uncounted note is passed on as such here, yet updateAccuracy below still adds one to
    // totalPlayed for it.
    totalNotesHit += HitJudging::accuracyGain(judgement, mode, wife, counted);
    if (!mine) {
        if (counted) {
            HitJudging::Counters counters = countersNow();
            HitJudging::count(counters, judgement);
            storeCounters(counters);
            // goodNoteHitAt raises the combo after this returns, so a breaking hit shows 0 and
            // leaves the combo at 1.
            if (HitJudging::breaksCombo(judgement)) combo = 0;
        }
        // Negative note data (an event band) has no lane to splash over.
        if (judgement == "sick" && !sustain && note.integer("noteData") >= 0 && grpNoteSplashes) {
            // Takes a free splash from the group rather than making a new one per hit;
            // setupNoteSplash then places it at the note and gives it the lane.
            FlxBasic* splash = grpNoteSplashes->recycle(rt::Value(), rt::Value(), false, true);
            if (splash) {
                ByName::callMethod(*splash, "setupNoteSplash",
                                   {rt::Value(daNote->x), rt::Value(daNote->y), note.field("noteData")});
                grpNoteSplashes->add(splash);
            }
        }
    }

    double change = note.health(judgement);
    if (note.flag("dontEdit")) RT_LOG(rt::floatToString(change));
    // A sustain piece moves the health by a fifth of a whole note's amount, 0.01 where the note
    // would give 0.05.
    if (sustain) change *= 0.2;
    health += playerOne ? change : -change;
    updateAccuracy();
    // Sustain pieces have counted for accuracy and health by now. They add no score, flash no
    // combo-break lane and show no pop-up.
    if (sustain) return;

    notesHit = std::min(notesHit, double(notesPassing));
    if (counted) {
        int32_t points = ConvertScore::convertScore(distance);
        // Only songScore takes the modifiers' multiplier. The other two add the plain points, and
        // of these trueScore also loses 5 in noteMiss.
        songScore += HitJudging::points(points, ModifierState::scoreMultiplier);
        songScoreDef += HitJudging::points(points, 1);
        trueScore += HitJudging::points(points, 1);
    }
    // The remainder folds the note data onto four lanes: 5 becomes 1. It keeps the sign, so -1
    // stays -1 and comboBreak flashes nothing.
    comboBreak(note.integer("noteData") % 4, playerOne, judgement);
    popUpSprites(judgement, offset);
    ++curSection;
    // Overwrites the health change made above, so it has to come after it. Both values lie far
    // outside the bar's range of 0 to 2, each on the losing side of the player who hit the nuke.
    if (nuke && judgement != "miss") health = playerOne ? -69 : 69;
}

// Builds the rating, the timing text and the combo digits, throws them upwards and hands them to
// tweens that fade and destroy them.
void PlayState::popUpSprites(const std::string& judgement, double offset) {
    FlxRandom& random = *FlxG::random;
    std::string pixel = UiPack::isPixel(uiSmelly) ? "-pixel" : "";
    std::string pack = std::string(UiPack::packFolder) + UiPack::uses(uiSmelly) + "/";

    // Never added to the state: it only gives the other pieces their column. On a screen 1280 wide
    // it stands at 704, which puts the rating at 664.
    auto anchor = rt::make<FlxText>(0, 0, 0, std::to_string(combo), 32);
    anchor->screenCenter(FlxAxes::XY);
    anchor->x = FlxG::width * 0.55;

    // Never shown: its fade only times the end of the pop-up, so a pack without the image
    // keeps it blank.
    auto comboSpr = rt::make<FlxSprite>();
    std::string packImage = pack + judgement + pixel + ".png";
    if (QTBAssets::exists(packImage))
        OptionalContent::loadImage(*comboSpr, packImage);
    else
        comboSpr->makeGraphic(1, 1, 0);
    RT_LOG(pixelUI ? "true" : "false");

    auto rating = rt::make<Judgement>(0, 0, judgement, preferredJudgement, offset < 0, pixelUI);
    rating->screenCenter(FlxAxes::XY);
    rating->x = anchor->x - 40;
    rating->y -= 60;
    rating->acceleration->y = 550;
    // A negative y speed goes up, and the acceleration of 550 pulls the sprite back. The strongest
    // throw rises 175 * 175 / (2 * 550), about 28 pixels.
    rating->velocity->y -= random.intRange(140, 175, rt::Value());
    rating->velocity->x -= random.intRange(0, 10, rt::Value());
    if (RuleFlags::option("newJudgementPos")) {
        onHud(rating.get());
        // Under the FPS and memory counters (to y 45), with room for its 28-pixel jump.
        rating->x = 0;
        rating->y = downscroll ? 80 : FlxG::height - rating->height;
    }
    comboSpr->screenCenter(FlxAxes::XY);
    comboSpr->x = anchor->x;
    comboSpr->acceleration->y = 600;
    comboSpr->velocity->y -= 150;
    comboSpr->velocity->x += random.intRange(1, 10, rt::Value());
    add(rating.get());
    // Changes only the drawn scale; width and height follow at updateHitbox further down.
    rating->setGraphicSize(rt::floatToInt(rating->width * 0.7));

    // Botplay shows 0. Otherwise the sign is kept, so an early hit reads as a negative time.
    double shownMs = RuleFlags::saveKey("botplay") ? 0 : HelperFunctions::truncateFloat(offset, 3);
    timeShown = 0;
    // There is one timing text at a time: a new hit takes the old one away and starts its count
    // again.
    if (currentTimingShown) remove(currentTimingShown.get());
    currentTimingShown = rt::make<FlxText>(0, 0, 0, "0ms");
    FlxText& timing = *currentTimingShown;
    timing.set_color(HitJudging::timingColor(judgement));
    timing.setBorderStyle(borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), 1, 1);
    timing.set_text(rt::floatToString(shownMs) + "ms");
    timing.set_size(20);
    timing.set_alpha(1);
    // In demo mode the text is still made and faded, just not added, so the code below needs no
    // special case.
    if (!demoMode) add(&timing);
    comboSpr->updateHitbox();
    rating->updateHitbox();

    std::vector<int32_t> digits = ComboDigits::digits(combo);
    timing.screenCenter(FlxAxes::XY);
    timing.x = comboSpr->x + 100;
    timing.y = rating->y + 100;
    timing.acceleration->y = 600;
    timing.velocity->y -= 150;

    std::string digitText;
    for (size_t place = 0; place < digits.size(); ++place) {
        std::string n = std::to_string(digits[place]);
        std::string image = pack + "num" + n + pixel + ".png";
        // A pack without its own digit falls back to the common picture, which has no pixel
        // variant in its name.
        if (!QTBAssets::exists(image)) image = "assets/images/num" + n + ".png";
        auto digit = rt::make<FlxSprite>();
        OptionalContent::loadImage(*digit, image);
        digit->screenCenter(FlxAxes::XY);
        digit->x = ComboDigits::x(anchor->x, int32_t(place));
        digit->y += 80;
        if (pixelUI) {
            digit->setGraphicSize(rt::floatToInt(digit->width * daPixelZoom));
        } else {
            digit->setGraphicSize(rt::floatToInt(digit->width * 0.5));
            digit->antialiasing = true;
        }
        digit->updateHitbox();
        digit->acceleration->y = random.intRange(200, 300, rt::Value());
        digit->velocity->y -= random.intRange(140, 160, rt::Value());
        digit->velocity->x = random.floatRange(-5, 5, rt::Value());
        // Digits that are not to be shown are still built, and the timer below destroys them like
        // the others.
        if (ComboDigits::shown(combo)) add(digit.get());
        // crochet is in milliseconds, so this waits two beats: 400 gives 0.8 seconds. The rating
        // and the timing text wait only one beat, 0.4.
        destroyWhenFaded(*digit, Conductor::crochet * 0.002);
        digitText += (place ? "," : "") + n;
    }

    onHud(&timing);
    anchor->set_text(digitText);
    double delay = Conductor::crochet * 0.001;
    // Counted in 60ths of a second, not in updates, so the text fades and goes at any update rate.
    rt::Value fadeTiming = weakCallback(*this, "PlayState.timingFade", [](PlayState& s) {
        const double frames = FrameRates::frames(FlxG::elapsed);
        // Works on whichever text is current, not on the one made with this pop-up. When pop-ups
        // overlap, the older ones help to fade the newer text.
        if (s.currentTimingShown)
            s.currentTimingShown->set_alpha(s.currentTimingShown->get_alpha() - 0.02 * frames);
        s.timeShown += frames;
    });
    FlxTween::tween(rating.get(), fadeOut(), 0.2, tweenOptions(delay, rt::Value(), fadeTiming));
    rt::Ref<FlxText> anchorRef = anchor;
    rt::Ref<Judgement> ratingRef = rating;
    rt::Ref<FlxSprite> comboRef = comboSpr;
    // The sprites are held by strong references so that they last until the callback runs. The
    // play state is held weakly, so a pending pop-up does not keep a closed state alive.
    rt::Weak<PlayState> self(this);
    rt::Value done(
        rt::makeFunction("PlayState.popUpDone", [self, anchorRef, ratingRef, comboRef](const rt::Args&) {
            // Destroyed before the state is looked at, so the sprites are released even if the
            // play state has gone.
            anchorRef->destroy();
            comboRef->destroy();
            ratingRef->destroy();
            PlayState* s = self.get();
            if (s && !s->isDestroyed() && s->currentTimingShown && s->timeShown >= 20) {
                s->remove(s->currentTimingShown.get());
                s->currentTimingShown = nullptr;
            }
            return rt::Value();
        }));
    // Both tweens share the fade callback. Each covers 0.2 seconds, about 12 sixtieths, so
    // together they bring timeShown to about 24, past the 20 at which the text is removed. One
    // tween alone would reach only about 12 and leave the text standing.
    FlxTween::tween(comboSpr.get(), fadeOut(), 0.2, tweenOptions(delay, done, fadeTiming));
}

// Every call counts as one more judged note, so it must run once per judgement and is no mere
// refresh. Raising the count first also keeps the division away from zero. Three full hits
// followed by a miss give 3 / 4 * 100 = 75; a negative total shows as 0.
void PlayState::updateAccuracy() {
    ++totalPlayed;
    accuracy = std::max(0.0, totalNotesHit / totalPlayed * 100);
    accuracyDefault = std::max(0.0, totalNotesHitDefault / totalPlayed * 100);
}

// Only flashes a lane; the combo itself is reset by popUpScoreAt and noteMiss. Judgements other
// than the three named here return without a flash.
void PlayState::comboBreak(int32_t direction, bool playerOne, const std::string& rating) {
    if (!RuleFlags::option("showComboBreaks")) return;
    int32_t color = 0;
    if (rating == "miss")
        color = missBreakColor;
    else if (rating == "shit")
        color = shitBreakColor;
    else if (rating == "wayoff")
        color = wayoffBreakColor;
    else
        return;
    // Negative note data (an event band some charts use) has no lane to flash.
    FlxTypedGroup* lanes = (playerOne ? playerComboBreak : enemyComboBreak).get();
    FlxSprite* lane = lanes && direction >= 0 ? lanes->memberAt<FlxSprite>(size_t(direction % 4)) : nullptr;
    if (!lane) return;
    // The last flash left the lane transparent and hidden, so colour, alpha and visibility are all
    // set again before the one-second fade.
    lane->set_color(color);
    lane->set_alpha(1);
    lane->visible = true;
    FlxTween::tween(
        lane, fadeOut(), 1,
        tweenOptions(0, weakCallback(*lane, "PlayState.laneFaded", [](FlxSprite& s) { s.visible = false; })));
}

// The play state's input, judging and end-of-song members as scripts and the frame update see them.
void PlayState::reflectJudging(rt::ClassBuilder<PlayState>& b) {
    // The values in braces are defaults for the last parameters: comboBreak needs just a direction
    // and takes player one and "miss" for the rest, while noteMiss can be called with nothing.
    // Scripts use the quoted names, so these must stay even if a C++ method is renamed, and a
    // changed parameter list needs its defaults changed as well.
    b.method("keyShit", &PlayState::keyShit, {rt::Value(true)})
        .method("badNoteCheck", &PlayState::badNoteCheck, {rt::Value(true)})
        .method("popUpScore", &PlayState::popUpScore, {rt::Value(true), rt::Value(false)})
        .method("updateAccuracy", &PlayState::updateAccuracy)
        .method("comboBreak", &PlayState::comboBreak, {rt::Value(true), rt::Value("miss")})
        .method("goodNoteHit", &PlayState::goodNoteHit, {rt::Value(true)})
        .method("noteMiss", &PlayState::noteMiss, {rt::Value(1), rt::Value(true), rt::Value()})
        .method("endSong", &PlayState::endSong)
        .method("endForReal", &PlayState::endForReal);
}
