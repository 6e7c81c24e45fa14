/*
 * Puts a character's face cells on a sprite and shows one of them by state. A switch of character
 * resolves the cells through IconFrames, loads the character's own image or else the common grid,
 * and rebuilds the one paused animation, whose frame the state setter then moves by hand. The
 * lists it reads come from a file-level cache while a SharedReads guard lives; without one, each
 * switch reads them afresh into a local.
 */
#include "source/play/HealthIcon.h"

#include "engine/render/FlxGraphic.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "source/core/OptionalContent.h"
#include "source/core/QTBAssets.h"
#include "source/play/CharacterList.h"
#include "source/play/IconFrames.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace {

struct Reads {
    // Null until the first switch that uses this set; it doubles as the sign that neither list has
    // been read.
    rt::Ref<rt::Record> characters;
    rt::Ref<rt::Record> iconOnly;
    std::unordered_map<std::string, bool> ownImage; // by path
};
std::optional<Reads> shared;

} // namespace

// With nested guards, only the one that found no cache creates it and later drops it, so an inner
// guard ending first leaves the outer one's reads in place.
HealthIcon::SharedReads::SharedReads() : outermost_(!shared) {
    if (outermost_) shared.emplace();
}

HealthIcon::SharedReads::~SharedReads() {
    if (outermost_) shared.reset();
}

HealthIcon::HealthIcon(const rt::Value& character, bool player) : FlxSprite(0, 0), player(player) {
    antialiasing = true;
    switchAnim(character.isNull() ? rt::Value("bf") : character);
    scrollFactor->set(0, 0);
}

void HealthIcon::switchAnim(const rt::Value& character) {
    // Loading a graphic needs the animation controller, which a script may have emptied.
    if (!animation) return;
    std::string id = character.isNull() ? "bf" : character.toString();
    Reads fresh;
    Reads& reads = shared ? *shared : fresh;
    if (!reads.characters) {
        reads.characters = CharacterList::characters();
        reads.iconOnly = CharacterList::iconOnly();
    }
    std::vector<int32_t> cells = IconFrames::framesFor(*reads.characters, *reads.iconOnly, id);
    std::string own = std::string(CharacterList::folder) + id + "/icons.png";
    // A path is looked up once per set of reads: try_emplace reports whether it is new, and a
    // "does not exist" answer is remembered too.
    auto [found, added] = reads.ownImage.try_emplace(own, false);
    if (added) found->second = QTBAssets::exists(own);
    if (found->second)
        loadGraphic(rt::Value(QTBAssets::getGraphic(own)), true, cellSize, cellSize);
    else
        // Shared by every icon of the state (free play has one a song); without the grid (a folder
        // without the pack) the icon is blank rather than fatal.
        loadGraphic(rt::Value(OptionalContent::graphic(gridPath)), true, cellSize, cellSize);
    // Frames count positions in `cells`, not cells of the grid: with {4, 5, 6}, state 1 shows cell
    // 5.
    animation->add("icon", cells, 30, false, player, false);
    animation->play("icon", false, false, 0);
    animation->pause();
}

int32_t HealthIcon::set_iconState(int32_t state) {
    FlxAnimation* icon = animation ? animation->get_curAnim() : nullptr;
    if (icon && state >= 0 && state <= 2) icon->set_curFrame(state);
    // With three cells state 3 shows frame 0, with four frame 3. A state outside 0..3 leaves the
    // frame alone but is still stored.
    if (icon && state == 3) icon->set_curFrame(icon->get_numFrames() >= 4 ? 3 : 0);
    iconState_ = state;
    return state;
}

void HealthIcon::update(double elapsed) {
    FlxSprite::update(elapsed);
    FlxSprite* tracker = sprTracker.get();
    if (!tracker) return;
    // A line of text is a group whose width is only known once measured.
    auto* group = dynamic_cast<FlxTypedSpriteGroup*>(tracker);
    // A sprite at x 100 and 200 wide puts the icon at x 310.
    setPosition(tracker->x + (group ? group->get_width() : tracker->width) + 10, tracker->y - 30);
}

RT_REFLECT(HealthIcon, "HealthIcon", "HealthIcon") {
    b.parent<FlxSprite>()
        .ctor<rt::Value, bool>({rt::Value("bf"), false})
        .field("player", &HealthIcon::player)
        .field("sprTracker", &HealthIcon::sprTracker)
        .property("iconState", &HealthIcon::get_iconState, &HealthIcon::set_iconState)
        .method("switchAnim", &HealthIcon::switchAnim)
        .method("update", &HealthIcon::update);
}
