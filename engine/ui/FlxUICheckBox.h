#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedSpriteGroup.h"
#include "engine/ui/UIPress.h"

#include <string>

// A box with a label that the user ticks and unticks. A click toggles it, runs its callback, then
// sends "click_check_box" with the box as sender; setting `checked` from code sends nothing.
class FlxUICheckBox : public FlxSpriteGroup {
    RT_CLASS(FlxUICheckBox)
  public:
    static constexpr const char* CLICK_EVENT = "click_check_box";
    static constexpr int32_t BOX_SIZE = 14;

    FlxUICheckBox(double x = 0, double y = 0, rt::Value box = rt::Value(), rt::Value check = rt::Value(),
                  const std::string& label = "", int32_t labelWidth = 100, rt::Value params = rt::Value(),
                  rt::Value callback = rt::Value());

    std::string name;
    rt::Value params;
    // Called with no arguments after a click has toggled the box.
    rt::Value callback;

    bool get_checked() const { return checked_; }
    bool set_checked(bool on);
    std::string get_text() const;
    std::string set_text(const std::string& text);
    FlxText* getLabel() const { return label_.get(); }

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

  private:
    rt::Ref<FlxSprite> box_;
    rt::Ref<FlxSprite> mark_;
    rt::Ref<FlxText> label_;
    bool checked_ = false;
    UIPress press_;
};
