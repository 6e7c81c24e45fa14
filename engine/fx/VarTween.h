#pragma once

#include "engine/fx/FlxTween.h"

#include <string>
#include <vector>

// Moves numeric fields of an object or record ("x", or a path such as "scale.x") to target values.
class VarTween : public FlxTween {
    RT_CLASS(VarTween)
  public:
    using FlxTween::FlxTween;

    rt::Ref<rt::Object> object;

    void tween(rt::Object* target, const rt::Value& values, double duration);
    bool isTweenOf(rt::Object* target, const std::vector<std::string>& fieldPaths) const override;
    void destroy() override;

  protected:
    void begin() override;
    void apply() override;

  private:
    // Finds each path's owner and reads its start value; throws naming a missing path.
    void resolve();
    struct Field {
        std::string path;
        rt::Ref<rt::Object> owner; // the object holding the last path segment
        std::string name;
        double to = 0;
        double from = 0;
    };
    std::vector<Field> fields_;
};
