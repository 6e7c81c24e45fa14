#pragma once

#include "runtime/Binding.h"

#include <string>
#include <vector>

class FlxTween;

// Runs its tweens once per frame; cleared when the state changes.
class FlxTweenManager : public rt::Object {
    RT_CLASS(FlxTweenManager)
  public:
    bool active = true;

    void add(FlxTween* tween);
    void remove(FlxTween* tween);
    bool contains(const FlxTween* tween) const;
    void update(double elapsed);
    void clear();
    void forEach(rt::Value fn);
    // Runs every finite tween to its end.
    void completeAll();
    void cancelTweensOf(rt::Object* object, const std::vector<std::string>& fieldPaths);
    int32_t get_length() const { return int32_t(tweens_.size()); }

    static FlxTweenManager& global();

  private:
    std::vector<rt::Ref<FlxTween>> tweens_;
};
