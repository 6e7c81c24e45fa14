#pragma once

#include "engine/core/FlxState.h"

class FlxSprite;

// A state opened over another; its background colour covers what is below.
class FlxSubState : public FlxState {
    RT_CLASS(FlxSubState)
  public:
    explicit FlxSubState(int32_t bgColor = 0);

    rt::Value openCallback;
    rt::Value closeCallback;

    void draw() override;
    void destroy() override;
    // Asks the parent to close this substate at its next update.
    virtual void close();

    int32_t get_bgColor() const { return bgColor_; }
    int32_t set_bgColor(int32_t color) {
        bgColor_ = color;
        return color;
    }

  private:
    friend class FlxState;
    rt::Weak<FlxState> parent_;
    bool created_ = false;
    int32_t bgColor_;
};
