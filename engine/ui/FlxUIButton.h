#pragma once

#include "engine/ui/FlxButton.h"

// The UI kit's button: the look of the other UI widgets, wide enough for its label, resizable.
class FlxUIButton : public FlxButton {
    RT_CLASS(FlxUIButton)
  public:
    FlxUIButton(double x = 0, double y = 0, const std::string& text = "", rt::Value onClick = rt::Value());

    std::string name;
    // Shown as an open tab (the tab menu sets it on its selected tab).
    bool get_toggled() const { return toggled_; }
    bool set_toggled(bool on);

    void resize(double width, double height);
    FlxText* getLabel() const { return label.get(); }

  protected:
    int32_t lookFrame() const override;

  private:
    bool toggled_ = false;
};
