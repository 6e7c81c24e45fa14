#pragma once

#include "engine/render/BitmapData.h"

#include <cstdint>

// The UI widgets' look, painted here at the sizes asked for and cached: a dark panel that the
// screens' white captions read on, light buttons and white fields with dark text, a blue outline
// for hover and focus.
class UISkin {
  public:
    // Text on buttons and in fields, and text standing on the panel (check box labels, open tabs).
    static constexpr int32_t TEXT_COLOR = int32_t(0xFF1E1E1E);
    static constexpr int32_t PANEL_TEXT_COLOR = int32_t(0xFFF0F0F0);
    static constexpr int32_t LABEL_SIZE = 10;
    static constexpr int32_t CARET_COLOR = int32_t(0xFF000000);

    // Four frames side by side: normal, hover, pressed, selected (a tab that is open).
    static rt::Ref<BitmapData> button(int32_t width, int32_t height);
    // A tab menu's body.
    static rt::Ref<BitmapData> panel(int32_t width, int32_t height);
    // Two frames: a field's box unfocused and focused.
    static rt::Ref<BitmapData> field(int32_t width, int32_t height);
    // Two frames: a check box's box, normal and hover.
    static rt::Ref<BitmapData> checkBox(int32_t size);
    // The tick drawn over a ticked box.
    static rt::Ref<BitmapData> checkMark(int32_t size);
    // Three frames of a small square button with a plus (sign 1) or a minus (sign -1).
    static rt::Ref<BitmapData> stepButton(int32_t size, int32_t sign);
};
