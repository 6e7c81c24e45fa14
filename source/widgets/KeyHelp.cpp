/*
 * Builds a screen's help line and its failure message from one shared style, and stacks the
 * message above the help line.
 */
#include "source/widgets/KeyHelp.h"

#include "engine/core/FlxG.h"
#include "engine/scene/FlxTextBorderStyle.h"

namespace {

rt::Ref<FlxText> outlined(const std::string& text, int32_t color) {
    auto t = rt::make<FlxText>(KeyHelp::margin, 0, FlxG::width - 2 * KeyHelp::margin, text, KeyHelp::size);
    t->setFormat(KeyHelp::font, KeyHelp::size, color, rt::Value("left"),
                 borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), true);
    t->scrollFactor->set(0, 0);
    return t;
}

} // namespace

rt::Ref<FlxText> KeyHelp::line(const std::string& keys) {
    auto t = outlined(keys, int32_t(0xFFFFFFFF));
    // Needs the finished text's height, so it is placed after creation.
    t->y = FlxG::height - margin - t->height;
    return t;
}

rt::Ref<FlxText> KeyHelp::message() {
    return outlined("", int32_t(0xFFFF6060));
}

void KeyHelp::tell(FlxText& message, const FlxText& keys, const std::string& text) {
    message.set_text(text);
    // The height is read after the text is set, because wrapped lines change it: with the key line
    // at 690 and a message 40 high, y is 690 - 10 - 40 = 640.
    message.y = keys.y - margin - message.height;
}
