#pragma once

#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxTextBorderStyle.h"

// A sprite showing text rendered with a TrueType font. Every change re-renders at once, so width
// and height are right straight after setting the text.
class FlxText : public FlxSprite {
    RT_CLASS(FlxText)
  public:
    // fieldWidth 0 sizes the field to the text (no wrapping).
    FlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int32_t size = 8,
            bool embeddedFont = true);

    // Fonts scripts and content name by a short name instead of a path.
    static void registerFont(const std::string& name, const std::string& path);

    std::string get_text() const { return text_; }
    std::string set_text(const std::string& text);
    int32_t get_size() const { return size_; }
    int32_t set_size(int32_t size);
    std::string get_font() const { return font_; }
    std::string set_font(const std::string& font);
    bool get_bold() const { return bold_; }
    bool set_bold(bool on);
    bool get_italic() const { return italic_; }
    bool set_italic(bool on);
    // "left", "center", "right" or "justify" (shown as left).
    std::string get_alignment() const { return alignment_; }
    std::string set_alignment(const std::string& alignment);
    int32_t set_color(int32_t color) override;
    double get_fieldWidth() const { return fieldWidth_; }
    double set_fieldWidth(double width);
    bool get_autoSize() const { return fieldWidth_ <= 0; }
    bool get_wordWrap() const { return wordWrap_; }
    bool set_wordWrap(bool on);
    rt::Value get_borderStyle() const { return borderStyleValue(borderStyle_); }
    rt::Value set_borderStyle(rt::Value style);
    int32_t get_borderColor() const { return borderColor_; }
    int32_t set_borderColor(int32_t color);
    double get_borderSize() const { return borderSize_; }
    double set_borderSize(double size);
    double get_borderQuality() const { return borderQuality_; }
    double set_borderQuality(double quality);

    FlxText* setFormat(const std::string& font, int32_t size, int32_t color, rt::Value alignment,
                       rt::Value borderStyle, int32_t borderColor, bool embeddedFont);
    FlxText* setBorderStyle(rt::Value style, int32_t color, double size, double quality);
    FlxTextBorderStyle borderStyle() const { return borderStyle_; }

  protected:
    void prepareGraphic() override { regenerate(); }

  private:
    void regenerate();
    void changed() {
        dirtyText_ = true;
        regenerate();
    }

    std::string text_;
    int32_t size_;
    std::string font_;
    bool bold_ = false;
    bool italic_ = false;
    std::string alignment_ = "left";
    int32_t textColor_ = int32_t(0xFFFFFFFF);
    double fieldWidth_;
    bool wordWrap_ = true;
    FlxTextBorderStyle borderStyle_ = FlxTextBorderStyle::NONE;
    int32_t borderColor_ = 0;
    double borderSize_ = 1;
    double borderQuality_ = 1;
    bool dirtyText_ = true;
};
