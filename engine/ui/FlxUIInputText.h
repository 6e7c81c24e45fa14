#pragma once

#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedSpriteGroup.h"

#include <string>

// A one-line text field. A click gives it the keyboard focus and a click elsewhere takes it away;
// while focused it takes typed text, Backspace, Delete and the cursor keys (held keys repeat on
// its own timer). Text longer than the field scrolls to keep the cursor in view.
class FlxUIInputText : public FlxSpriteGroup {
    RT_CLASS(FlxUIInputText)
  public:
    static constexpr const char* CHANGE_EVENT = "change_input_text";

    FlxUIInputText(double x = 0, double y = 0, double width = 150, const std::string& text = "",
                   int32_t size = 8);

    std::string name;
    rt::Value params;
    // Called with (text, action) after each edit the user makes; action is "input", "backspace"
    // or "delete".
    rt::Value callback;

    std::string get_text() const { return text_; }
    // Puts the cursor at the end; sends no event.
    std::string set_text(const std::string& text);
    bool get_hasFocus() const;
    bool set_hasFocus(bool on);
    // Byte offset of the cursor in the UTF-8 text.
    int32_t get_caretIndex() const { return int32_t(caret_); }
    int32_t set_caretIndex(int32_t index);
    double get_fieldWidth() const { return fieldWidth_; }

    // The field that has the keyboard focus, or null.
    static FlxUIInputText* get_focus();

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

  private:
    void edit(const std::string& action);
    // Backspace, Delete or a cursor key.
    void applyKey(int32_t key);
    static bool isEditingKey(int32_t key);
    void insert(std::string typed);
    void handleKeys(double elapsed);
    // Shows the part of the text around the cursor that fits the field.
    void layout();
    int measure(size_t from, size_t to) const;
    size_t next(size_t i) const;
    size_t prev(size_t i) const;

    rt::Ref<FlxSprite> box_;
    rt::Ref<FlxText> label_;
    rt::Ref<FlxSprite> caretSprite_;
    std::string text_;
    size_t caret_ = 0;
    double fieldWidth_;
    size_t start_ = 0; // first byte shown
    int caretX_ = 0;   // pixels from the shown text's start to the cursor
    double blink_ = 0;
    int32_t heldKey_ = -1;
    double heldFor_ = 0;
    double repeatDue_ = 0;
};
