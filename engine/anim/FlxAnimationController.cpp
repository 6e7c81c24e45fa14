/*
 * Keeps a sprite's animations in a list sorted by name, runs at most one of them and puts its
 * frame on the sprite. Both play and update go through the current FlxAnimation, which calls back
 * into frameChanged; that sets the frame index, shows it on the sprite and then calls the script
 * callback. Animations registered by prefix are held as plain index lists until something needs
 * the object. The sprite needs its frames before animations are added, because the add methods
 * resolve or check indices against them.
 */
#include "engine/anim/FlxAnimationController.h"

#include "engine/atlas/FlxFramesCollection.h"
#include "engine/core/FlxG.h"
#include "engine/fx/FlxRandom.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/Log.h"
#include "runtime/NumberText.h"

#include <algorithm>

namespace {
bool endsWith(const std::string& s, const std::string& p) {
    // The size test comes first because the unsigned subtraction would wrap for a suffix longer
    // than the string.
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}
} // namespace

FlxAnimationController::FlxAnimationController(FlxSprite* sprite) : sprite_(sprite) {}

FlxFramesCollection* FlxAnimationController::sheet() const {
    auto* s = sprite_.get();
    return s ? s->get_frames() : nullptr;
}

// Binary search for the first entry whose name is not less than the given one. That is either the
// match or the place to insert, so callers have to compare the name themselves. It relies on
// animations_ staying sorted.
std::vector<FlxAnimationController::Entry>::iterator
FlxAnimationController::slot(const std::string& name) const {
    return std::lower_bound(animations_.begin(), animations_.end(), name,
                            [](const Entry& e, const std::string& n) { return e.name < n; });
}

// The pointer leads into the vector, so it holds only until an entry is added or removed.
FlxAnimationController::Entry* FlxAnimationController::find(const std::string& name) const {
    auto it = slot(name);
    return it != animations_.end() && it->name == name ? &*it : nullptr;
}

// Builds the animation on first use. An entry must therefore have either made or frames set:
// addByPrefix fills frames, the other add methods fill made. The constructor takes its list by
// value, so later edits to the animation's frames do not reach the entry's list.
FlxAnimation* FlxAnimationController::made(Entry& entry) const {
    if (!entry.made)
        entry.made =
            rt::make<FlxAnimation>(const_cast<FlxAnimationController*>(this), entry.name, *entry.frames,
                                   entry.frameRate, entry.looped, entry.flipX, entry.flipY);
    return entry.made.get();
}

// Inserts at the sorted place, or replaces the entry that already has this name.
void FlxAnimationController::store(Entry entry) {
    // Room for what a sprite usually registers, so the list grows once.
    if (animations_.empty()) animations_.reserve(16);
    auto it = slot(entry.name);
    if (it == animations_.end() || it->name != entry.name) {
        animations_.insert(it, std::move(entry));
        return;
    }
    // Has to be worked out before the assignment overwrites made. The null test matters because an
    // unbuilt entry would otherwise equal an empty curAnim_.
    const bool playing = it->made && it->made == curAnim_;
    *it = std::move(entry);
    // The replacement becomes the current animation but is newly built, so it stands still until
    // play is called.
    if (playing) curAnim_ = made(*it);
}

void FlxAnimationController::store(rt::Ref<FlxAnimation> anim) {
    Entry entry;
    // The name is read before anim is moved away on the next line.
    entry.name = anim->name;
    entry.made = std::move(anim);
    store(std::move(entry));
}

void FlxAnimationController::add(const std::string& name, std::vector<int32_t> frames, double frameRate,
                                 bool looped, bool flipX, bool flipY) {
    int32_t count = get_frames();
    // Drops indices outside the sheet: with 4 frames, {0, 5, -1, 3} becomes {0, 3}. Without a
    // sprite or frames the count is 0 and nothing remains.
    frames.erase(
        std::remove_if(frames.begin(), frames.end(), [count](int32_t i) { return i < 0 || i >= count; }),
        frames.end());
    // Nothing is stored for an empty list, so an earlier animation of this name stays.
    if (frames.empty()) return;
    store(rt::make<FlxAnimation>(this, name, std::move(frames), frameRate, looped, flipX, flipY));
}

void FlxAnimationController::addByPrefix(const std::string& name, const std::string& prefix, double frameRate,
                                         bool looped, bool flipX, bool flipY) {
    FlxFramesCollection* frames = sheet();
    auto indices = frames ? frames->framesByPrefix(prefix) : nullptr;
    if (!indices) return;
    // Only the index list is stored here; made builds the FlxAnimation when it is first played or
    // looked up.
    store(Entry{name, nullptr, std::move(indices), frameRate, looped, flipX, flipY});
}

void FlxAnimationController::appendByPrefix(const std::string& name, const std::string& prefix) {
    // getByName builds the animation if needed, so the new frames go into its own list and not
    // into the one found by prefix.
    FlxAnimation* anim = getByName(name);
    if (!anim) {
        RT_LOG("No animation called \"" + name + "\" to append the frames of \"" + prefix + "\" to");
        return;
    }
    FlxFramesCollection* frames = sheet();
    if (auto indices = frames ? frames->framesByPrefix(prefix) : nullptr)
        for (int32_t index : *indices)
            anim->frames.push_back(index);
}

void FlxAnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                          std::vector<int32_t> indices, const std::string& postfix,
                                          double frameRate, bool looped, bool flipX, bool flipY) {
    FlxFramesCollection* frames = sheet();
    if (!frames) return;
    // The candidates in file order; for each wanted number the first of them that carries it.
    std::vector<int32_t> candidates = frames->indicesByPrefix(prefix);
    // Follows the order of the wanted numbers, so repeats are kept and numbers without a frame are
    // skipped.
    std::vector<int32_t> picked;
    for (int32_t want : indices)
        for (int32_t i : candidates) {
            const std::string& n = frames->frames[size_t(i)]->name;
            // The length test keeps prefix and postfix from overlapping in a short name, which
            // would make the substr length below wrap.
            if (!endsWith(n, postfix) || n.size() < prefix.size() + postfix.size()) continue;
            int32_t num = 0;
            // Compares the number between prefix and postfix: for prefix "spin" and no postfix,
            // "spin0003" leaves "0003", which matches 3.
            if (rt::parseIntPrefix(n.substr(prefix.size(), n.size() - prefix.size() - postfix.size()), num) &&
                num == want) {
                picked.push_back(i);
                break;
            }
        }
    if (picked.empty()) return;
    store(rt::make<FlxAnimation>(this, name, std::move(picked), frameRate, looped, flipX, flipY));
}

void FlxAnimationController::addByStringIndices(const std::string& name, const std::string& prefix,
                                                std::vector<std::string> indices, const std::string& postfix,
                                                double frameRate, bool looped, bool flipX, bool flipY) {
    std::vector<std::string> names;
    for (auto& i : indices)
        names.push_back(prefix + i + postfix);
    // The index text goes into the name as it stands, so leading zeros count here, unlike the
    // numeric comparison in addByIndices.
    addByNames(name, names, frameRate, looped, flipX, flipY);
}

void FlxAnimationController::addByNames(const std::string& name, std::vector<std::string> frameNames,
                                        double frameRate, bool looped, bool flipX, bool flipY) {
    auto* s = sprite_.get();
    if (!s || !s->get_frames()) return;
    std::vector<int32_t> picked;
    for (auto& n : frameNames) {
        int32_t i = s->get_frames()->getIndexByName(n);
        // Names that are not in the sheet are left out; the others keep their order.
        if (i >= 0) picked.push_back(i);
    }
    if (picked.empty()) return;
    store(rt::make<FlxAnimation>(this, name, std::move(picked), frameRate, looped, flipX, flipY));
}

void FlxAnimationController::play(const std::string& name, bool force, bool reversed, int32_t frame) {
    std::string target = name;
    // An empty name means the current animation, if there is one.
    if (target.empty()) {
        if (!curAnim_) return;
        target = curAnim_->name;
    }
    Entry* entry = find(target);
    // An unknown name leaves the current animation running.
    if (!entry) return;
    FlxAnimation* anim = made(*entry);
    // stop marks the old animation finished, so a later play without force starts it from the
    // beginning.
    if (curAnim_ && curAnim_ != anim) curAnim_->stop();
    // Has to be set before play: frameChanged ignores any animation that is not the current one,
    // and the first frame would not be shown.
    curAnim_ = anim;
    curAnim_->play(force, reversed, frame);
}

void FlxAnimationController::pause() {
    if (curAnim_) curAnim_->pause();
}
void FlxAnimationController::resume() {
    if (curAnim_) curAnim_->resume();
}
void FlxAnimationController::stop() {
    if (curAnim_) curAnim_->stop();
}
void FlxAnimationController::reset() {
    if (curAnim_) curAnim_->reset();
}
void FlxAnimationController::finish() {
    if (curAnim_) curAnim_->finish();
}

void FlxAnimationController::remove(const std::string& name) {
    auto it = slot(name);
    if (it == animations_.end() || it->name != name) return;
    // Dropping the current animation leaves the sprite on the frame it last showed.
    if (it->made && it->made == curAnim_) curAnim_ = nullptr;
    animations_.erase(it);
}

void FlxAnimationController::rename(const std::string& oldName, const std::string& newName) {
    auto it = slot(oldName);
    if (it == animations_.end() || it->name != oldName) return;
    // Taken out and erased before the new place is looked up, because changing the name in place
    // would break the sort order.
    Entry entry = std::move(*it);
    animations_.erase(it);
    entry.name = newName;
    // The object carries its own copy of the name, which the callbacks pass on and which play uses
    // when given an empty name.
    if (entry.made) entry.made->name = newName;
    // Over an animation of the new name, as a plain replacement: the one playing stays.
    auto at = slot(newName);
    if (at != animations_.end() && at->name == newName)
        *at = std::move(entry);
    else
        animations_.insert(at, std::move(entry));
}

FlxAnimation* FlxAnimationController::getByName(const std::string& name) const {
    Entry* entry = find(name);
    return entry ? made(*entry) : nullptr;
}

// The names come out in sorted order, not in the order they were added.
std::vector<std::string> FlxAnimationController::getNameList() const {
    std::vector<std::string> out;
    for (const Entry& e : animations_)
        out.push_back(e.name);
    return out;
}

void FlxAnimationController::randomFrame() {
    if (curAnim_) curAnim_->stop();
    // Without a current animation, the next update cannot replace the chosen frame.
    curAnim_ = nullptr;
    int32_t n = get_frames();
    if (n > 0) set_frameIndex(FlxG::random ? FlxG::random->intRange(0, n - 1, rt::Value()) : 0);
}

void FlxAnimationController::copyFrom(FlxAnimationController* other) {
    if (!other) return;
    curAnim_ = nullptr;
    // The copied entries still point at the other controller's animations. The loop below replaces
    // each built one with a clone that reports to this controller; unbuilt entries are built here
    // when needed.
    animations_ = other->animations_;
    for (Entry& e : animations_)
        if (e.made) e.made = e.made->clone(this);
    if (other->curAnim_) {
        auto* mine = getByName(other->curAnim_->name);
        if (mine) play(mine->name, true, other->curAnim_->reversed, other->curAnim_->get_curFrame());
    }
    // Comes last because play above also writes frameIndex_ through frameChanged.
    frameIndex_ = other->frameIndex_;
}

void FlxAnimationController::update(double elapsed) {
    if (curAnim_) curAnim_->update(elapsed);
}

void FlxAnimationController::destroyAnimations() {
    animations_.clear();
    curAnim_ = nullptr;
    frameIndex_ = 0;
}

void FlxAnimationController::destroy() {
    destroyAnimations();
    // Releases the script functions together with whatever they hold.
    callback = finishCallback = rt::Value();
    rt::Object::destroy();
}

// Assigning the animation that is already current does nothing. Null stops the old one and keeps
// its frame on the sprite.
FlxAnimation* FlxAnimationController::set_curAnim(FlxAnimation* anim) {
    if (curAnim_.get() != anim) {
        if (curAnim_) curAnim_->stop();
        // Set before play, so that frameChanged accepts the first frame.
        curAnim_ = anim;
        if (anim) anim->play(false, false, 0);
    }
    return anim;
}

int32_t FlxAnimationController::set_frameIndex(int32_t index) {
    int32_t n = get_frames();
    // Besides having nothing to show, std::clamp needs an upper limit that is not below the lower
    // one.
    if (n <= 0) return index;
    // With 10 frames, 12 shows frame 9, yet the call still returns 12.
    frameIndex_ = std::clamp(index, 0, n - 1);
    if (auto* s = sprite_.get()) s->showFrame(frameIndex_);
    return index;
}

// Gives an empty string when the sprite, its frames or the indexed frame is missing.
std::string FlxAnimationController::get_frameName() const {
    auto* s = sprite_.get();
    auto* f = s && s->get_frames() ? s->get_frames()->getByIndex(frameIndex_) : nullptr;
    return f ? f->name : std::string();
}

std::string FlxAnimationController::set_frameName(const std::string& name) {
    auto* s = sprite_.get();
    if (s && s->get_frames()) {
        int32_t i = s->get_frames()->getIndexByName(name);
        // A known name ends the current animation so that update does not move off the frame. An
        // unknown one changes nothing.
        if (i >= 0) {
            if (curAnim_) curAnim_->stop();
            curAnim_ = nullptr;
            set_frameIndex(i);
        }
    }
    return name;
}

int32_t FlxAnimationController::get_frames() const {
    auto* s = sprite_.get();
    return s && s->get_frames() ? s->get_frames()->get_numFrames() : 0;
}

bool FlxAnimationController::set_paused(bool value) {
    if (curAnim_) curAnim_->paused = value;
    return value;
}

bool FlxAnimationController::set_finished(bool value) {
    // Only true has an effect: it jumps to the end of the run. This goes through stop, so
    // finishCallback is not called.
    if (value && curAnim_) curAnim_->finish();
    return value;
}

void FlxAnimationController::frameChanged(FlxAnimation& anim) {
    // An animation that is not current can be moved, for example by a script through getByName,
    // without changing the sprite.
    if (&anim != curAnim_.get()) return;
    set_frameIndex(anim.get_curIndex());
    // Called after the sprite has changed. For frames {4, 5, 6} at the second one, the callback
    // gets the name, 1 and 5.
    if (!callback.isNull())
        rt::callValue(callback,
                      {rt::Value(anim.name), rt::Value(anim.get_curFrame()), rt::Value(anim.get_curIndex())});
}

// Ends of animations that are not current are not reported.
void FlxAnimationController::animationFinished(FlxAnimation& anim) {
    if (&anim == curAnim_.get() && !finishCallback.isNull())
        rt::callValue(finishCallback, {rt::Value(anim.name)});
}

RT_REFLECT(FlxAnimationController, "FlxAnimationController", "flixel.animation.FlxAnimationController") {
    using C = FlxAnimationController;
    // The listed defaults stand for the trailing parameters: add with just a name and frames runs
    // at 30 frames per second, looped and not flipped.
    b.field("callback", &C::callback)
        .field("finishCallback", &C::finishCallback)
        .property("curAnim", &C::get_curAnim, &C::set_curAnim)
        .property("name", &C::get_name, &C::set_name)
        .property("frameIndex", &C::get_frameIndex, &C::set_frameIndex)
        .property("frameName", &C::get_frameName, &C::set_frameName)
        .property("frames", &C::get_frames)
        .property("paused", &C::get_paused, &C::set_paused)
        .property("finished", &C::get_finished, &C::set_finished)
        .method("add", &C::add, {30.0, true, false, false})
        .method("addByPrefix", &C::addByPrefix, {30.0, true, false, false})
        .method("appendByPrefix", &C::appendByPrefix)
        .method("addByIndices", &C::addByIndices, {30.0, true, false, false})
        .method("addByStringIndices", &C::addByStringIndices, {30.0, true, false, false})
        .method("addByNames", &C::addByNames, {30.0, true, false, false})
        .method("play", &C::play, {false, false, 0})
        .method("pause", &C::pause)
        .method("resume", &C::resume)
        .method("stop", &C::stop)
        .method("reset", &C::reset)
        .method("finish", &C::finish)
        .method("remove", &C::remove)
        .method("rename", &C::rename)
        .method("exists", &C::exists)
        .method("getByName", &C::getByName)
        .method("getNameList", &C::getNameList)
        .method("randomFrame", &C::randomFrame)
        .method("copyFrom", &C::copyFrom)
        .method("update", &C::update)
        .method("destroyAnimations", &C::destroyAnimations)
        .method("destroy", &C::destroy);
}
