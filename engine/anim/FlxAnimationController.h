#pragma once

#include "engine/anim/FlxAnimation.h"

#include <memory>
#include <vector>

class FlxSprite;
class FlxFramesCollection;

// A sprite's animations by name and the one playing (`curAnim`).
class FlxAnimationController : public rt::Object {
    RT_CLASS(FlxAnimationController)
  public:
    explicit FlxAnimationController(FlxSprite* sprite);

    // callback(name, frameNumber, frameIndex) on every frame change; finishCallback(name).
    rt::Value callback;
    rt::Value finishCallback;

    // Frames given by index; indices past the sprite's frames are dropped.
    void add(const std::string& name, std::vector<int32_t> frames, double frameRate, bool looped, bool flipX,
             bool flipY);
    // Every frame whose name starts with the prefix, ordered by the number after it. Registers
    // nothing when no frame matches.
    void addByPrefix(const std::string& name, const std::string& prefix, double frameRate, bool looped,
                     bool flipX, bool flipY);
    // Adds the frames of the prefix, ordered the same way, to the end of an existing animation;
    // an unknown animation is a log line.
    void appendByPrefix(const std::string& name, const std::string& prefix);
    // The frames named prefix + number + postfix for the given numbers, in that order.
    void addByIndices(const std::string& name, const std::string& prefix, std::vector<int32_t> indices,
                      const std::string& postfix, double frameRate, bool looped, bool flipX, bool flipY);
    void addByStringIndices(const std::string& name, const std::string& prefix,
                            std::vector<std::string> indices, const std::string& postfix, double frameRate,
                            bool looped, bool flipX, bool flipY);
    void addByNames(const std::string& name, std::vector<std::string> frameNames, double frameRate,
                    bool looped, bool flipX, bool flipY);
    // An unknown name leaves the current animation as it is.
    void play(const std::string& name, bool force, bool reversed, int32_t frame);
    void pause();
    void resume();
    void stop();
    void reset();
    void finish();
    void remove(const std::string& name);
    void rename(const std::string& oldName, const std::string& newName);
    bool exists(const std::string& name) const { return find(name) != nullptr; }
    FlxAnimation* getByName(const std::string& name) const;
    std::vector<std::string> getNameList() const;
    void randomFrame();
    void copyFrom(FlxAnimationController* other);
    void update(double elapsed);
    void destroy() override;
    // Drops every animation (new frames make the old indices meaningless).
    void destroyAnimations();

    FlxAnimation* get_curAnim() const { return curAnim_.get(); }
    FlxAnimation* set_curAnim(FlxAnimation* anim);
    std::string get_name() const { return curAnim_ ? curAnim_->name : std::string(); }
    std::string set_name(const std::string& name) {
        play(name, false, false, 0);
        return name;
    }
    int32_t get_frameIndex() const { return frameIndex_; }
    int32_t set_frameIndex(int32_t index);
    std::string get_frameName() const;
    std::string set_frameName(const std::string& name);
    int32_t get_frames() const;
    bool get_paused() const { return curAnim_ && curAnim_->paused; }
    bool set_paused(bool value);
    bool get_finished() const { return !curAnim_ || curAnim_->finished; }
    bool set_finished(bool value);

    // From the animation that plays.
    void frameChanged(FlxAnimation& anim);
    void animationFinished(FlxAnimation& anim);

  private:
    // An animation registered by prefix is made when first asked for: most sprites play few of
    // theirs, and the frames of a prefix are shared with every sprite of the same frames.
    struct Entry {
        std::string name;
        rt::Ref<FlxAnimation> made;
        std::shared_ptr<const std::vector<int32_t>> frames;
        double frameRate = 0;
        bool looped = false, flipX = false, flipY = false;
    };
    FlxFramesCollection* sheet() const;
    std::vector<Entry>::iterator slot(const std::string& name) const;
    Entry* find(const std::string& name) const;
    FlxAnimation* made(Entry& entry) const;
    // Registers under the entry's name; the one playing under that name is replaced by it.
    void store(Entry entry);
    void store(rt::Ref<FlxAnimation> anim);

    rt::Weak<FlxSprite> sprite_;
    mutable std::vector<Entry> animations_; // by name
    rt::Ref<FlxAnimation> curAnim_;
    int32_t frameIndex_ = 0;
};
