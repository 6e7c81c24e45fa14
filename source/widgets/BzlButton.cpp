/*
 * Builds a key cap from a picture and a text laid over it. The wording is settled first, by
 * shownLabel and KeyCapLabel, because the cap is widened to fit the measured width of the finished
 * text.
 */
#include "source/widgets/BzlButton.h"

#include "runtime/Log.h"
#include "source/core/OptionalContent.h"
#include "source/input/PlayerBoundKeys.h"
#include "source/input/PlayerSettings.h"
#include "source/widgets/KeyCapLabel.h"

namespace {
// Bound names need the first player's controls; until those exist the plain label stands in, so a
// cap can be built early.
std::string shownLabel(const std::string& label, bool showBoundKey) {
    if (!showBoundKey) return label;
    auto& player = PlayerSettings::player1;
    if (!player || !player->controls) {
        RT_LOG("key cap \"" + label + "\": the first player has no controls yet; showing the label");
        return label;
    }
    return KeyCapLabel::shown(label, true, PlayerBoundKeys(player->controls));
}
} // namespace

BzlButton::BzlButton(double x, double y, Platform, const std::string& label, bool showBoundKey)
    : FlxTypedSpriteGroup(x, y) {
    buttonImage = rt::make<FlxSprite>(0, 0);
    std::string shown = shownLabel(label, showBoundKey);
    OptionalContent::loadImage(*buttonImage, capImage);
    // Height 0 keeps the picture's proportions. The hitbox update must follow, since the
    // comparison with the text below reads `buttonImage->width`.
    buttonImage->setGraphicSize(int32_t(KeyCapLabel::capWidth), 0);
    buttonImage->updateHitbox();

    text = rt::make<FlxText>(KeyCapLabel::labelX, 7, 0, shown, 20);
    text->setFormat("", 16, int32_t(0xFFFFFFFF), rt::Value(), borderStyleValue(FlxTextBorderStyle::OUTLINE),
                    int32_t(0xFF000000), true);
    if (auto wide = KeyCapLabel::widenedWidth(text->width, buttonImage->width)) {
        buttonImage->setGraphicSize(*wide, int32_t(KeyCapLabel::capWidth));
        buttonImage->updateHitbox();
    }
    text->set_borderSize(2);
    // The cap is added before the text so that the text is drawn on top of it.
    add(buttonImage.get());
    add(text.get());
}

RT_REFLECT(BzlButton, "BzlButton", "BzlButton") {
    b.parent<FlxTypedSpriteGroup>()
        .ctor<double, double, Platform, std::string, bool>()
        .field("buttonImage", &BzlButton::buttonImage)
        .field("text", &BzlButton::text);
}
