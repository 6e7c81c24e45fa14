#pragma once

#include "engine/input/FlxActionSet.h"
#include "engine/input/FlxInputManager.h"

// Holds action sets and updates them each frame as one of FlxG.inputs.
class FlxActionManager : public FlxInputManager {
    RT_CLASS(FlxActionManager)
  public:
    std::vector<rt::Ref<FlxActionSet>> sets;

    // The index of the set (its old index when already added).
    int32_t addSet(FlxActionSet* set);
    bool removeSet(FlxActionSet* set, bool destroy);
    FlxActionSet* getSet(int32_t index) const;
    int32_t getSetIndex(const std::string& name) const;
    int32_t get_numSets() const { return int32_t(sets.size()); }
    void update() override;
    void reset() override {}
    void destroy() override;
};
