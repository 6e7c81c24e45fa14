#pragma once

#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"
#include "engine/ui/UIPress.h"

#include <string>

// A push button with a centred label: normal, hover and pressed looks; the callback runs when
// the mouse button is released over it after being pressed on it.
class FlxButton : public FlxSprite {
    RT_CLASS(FlxButton)
  public:
    static constexpr int32_t NORMAL = 0;
    static constexpr int32_t HIGHLIGHT = 1;
    static constexpr int32_t PRESSED = 2;
    static constexpr int32_t DEFAULT_WIDTH = 80;
    static constexpr int32_t DEFAULT_HEIGHT = 20;

    FlxButton(double x = 0, double y = 0, const std::string& text = "", rt::Value onClick = rt::Value());

    rt::Ref<FlxText> label;
    // Called with no arguments on a click.
    rt::Value onClick;
    // NORMAL, HIGHLIGHT or PRESSED, as the pointer leaves it.
    int32_t status = NORMAL;

    std::string get_text() const { return label ? label->get_text() : std::string(); }
    std::string set_text(const std::string& text);

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

    // Takes a strip of looks (normal, hover, pressed, and more a subclass shows) of this size.
    void setLook(rt::Ref<BitmapData> frames, int32_t width, int32_t height);

  protected:
    // The frame of the strip shown now.
    virtual int32_t lookFrame() const { return status; }

  private:
    UIPress press_;
};
