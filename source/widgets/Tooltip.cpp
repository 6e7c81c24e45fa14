/*
 * Builds the hint's two sprites as children of a group and registers constructor and fields for
 * reflection.
 */
#include "source/widgets/Tooltip.h"

Tooltip::Tooltip(double x, double y, const std::string& label, const std::string& description,
                 Platform platform, bool showBoundKey)
    : FlxTypedSpriteGroup(x, y) {
    keycap = rt::make<BzlButton>(0, 0, platform, label, showBoundKey);
    add(keycap.get());
    // The cap is made first because its width places the text, which starts gap to its right.
    text = rt::make<FlxText>(keycap->get_width() + gap, 0, 0, description, 20);
    add(text.get());
}

RT_REFLECT(Tooltip, "Tooltip", "Tooltip") {
    b.parent<FlxTypedSpriteGroup>()
        .ctor<double, double, std::string, std::string, Platform, bool>(
            {rt::toValue(Platform::Keyboard), false})
        .field("keycap", &Tooltip::keycap)
        .field("text", &Tooltip::text);
}
