/*
 * Connects a typing run to the engine: a timer fires, the run handles one character, and its calls
 * come back here to be turned into sprites, sounds and random numbers. The timer is started with
 * as many loops as the run has characters, and a tick on a live line sets the delay before the
 * next. The line is held weakly, so it can go away in the middle of a run.
 */
#include "source/widgets/TypedTextTicker.h"

#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "engine/fx/FlxTimer.h"
#include "source/core/OptionalContent.h"
#include "source/widgets/AlphaCharacter.h"
#include "source/widgets/Alphabet.h"

#include "runtime/Function.h"

#include <memory>

TypedTextTicker::TypedTextTicker(Alphabet& line, std::vector<std::string> characters)
    : line_(&line), run_(std::move(characters)) {}

void TypedTextTicker::start(Alphabet& line, std::vector<std::string> characters) {
    if (characters.empty()) return;
    // The callback captures this shared pointer, which keeps the ticker alive after start returns.
    auto ticker = std::make_shared<TypedTextTicker>(line, std::move(characters));
    auto timer = rt::make<FlxTimer>();
    timer->start(TypedTextRun::firstInterval,
                 rt::Value(rt::makeFunction("Alphabet.typeNext",
                                            [ticker](const rt::Args& a) {
                                                if (auto* t = a.size() ? a[0].as<FlxTimer>() : nullptr)
                                                    ticker->tick(*t);
                                                return rt::Value();
                                            })),
                 ticker->run_.ticks());
}

void TypedTextTicker::tick(FlxTimer& timer) {
    Alphabet* line = line_.get();
    // Checked before the run is touched, since the callbacks below use the line without a null
    // test.
    if (!line || line->isDestroyed()) {
        timer.cancel();
        return;
    }
    timer.time =
        run_.tick({line->yMulti, line->xPosResetted, line->lastWasSpace, line->isBold}, *this, *this);
    // The last character has been handled, so the missing ones are reported in one go.
    if (run_.finished()) line->reportMissing(missing_);
}

bool TypedTextTicker::hasGlyph(const GlyphChoice& choice) {
    return AlphaCharacter::hasFrames(choice);
}

double TypedTextTicker::lastGlyphWidth() {
    auto& last = line_.get()->lastSprite;
    if (!last) return -1;
    last->updateHitbox();
    return last->width;
}

void TypedTextTicker::placeGlyph(const std::string& c, const GlyphChoice& choice, double x, double y,
                                 int row) {
    line_.get()->placeGlyph(c, choice, x, y, row);
}

void TypedTextTicker::voice(int n) {
    OptionalContent::playSound(std::string(Alphabet::voicePrefix) + std::to_string(n) + voiceExtension,
                               TypedTextRun::voiceVolume);
}

double TypedTextTicker::floatBetween(double min, double max) {
    return FlxG::random->floatRange(min, max, rt::Value());
}

int TypedTextTicker::intBetween(int min, int max) {
    return FlxG::random->intRange(min, max, rt::Value());
}
