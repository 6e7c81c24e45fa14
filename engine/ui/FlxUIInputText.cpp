/*
 * Edits one line of UTF-8 text held in text_, with caret_ and start_ as byte offsets into it.
 * update() settles focus from the mouse, then handleKeys() passes typed text to insert() and
 * editing keys to applyKey(). The user's changes to the text finish in edit(), which lays out the
 * visible part again, runs the callback and sends the event. One weak reference, shared by all
 * fields, names the focused one, so at most one field takes keys at a time.
 */
#include "engine/ui/FlxUIInputText.h"

#include "engine/core/FlxG.h"
#include "engine/core/SceneProxy.h"
#include "engine/input/FlxInputState.h"
#include "engine/input/FlxKeyboard.h"
#include "engine/scene/FontLibrary.h"
#include "engine/ui/FlxUI.h"
#include "engine/ui/UIDecal.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UISkin.h"
#include "runtime/Utf8.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGutter = 2; // FlxText's margin around its glyphs
constexpr int kBorder = 1;
constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 1.0 / 30;
constexpr double kBlinkHalf = 0.53;

constexpr int32_t BACKSPACE = 8, END = 35, HOME = 36, LEFT = 37, RIGHT = 39, DELETE = 46;

// Weak, so focus never keeps a field alive. The holder is allocated once and not deleted, so no
// destructor of it runs at program exit.
rt::Weak<FlxUIInputText>& focused() {
    static auto* field = new rt::Weak<FlxUIInputText>();
    return *field;
}

bool keyIs(int32_t key, int32_t status) {
    return FlxG::keys && FlxG::keys->checkStatus(key, status);
}

} // namespace

FlxUIInputText::FlxUIInputText(double x, double y, double width, const std::string& text, int32_t size)
    : FlxSpriteGroup(x, y, 0), fieldWidth_(std::max(8.0, std::round(width))) {
    label_ = rt::make<FlxText>(kBorder, 0, 0, "", std::max(1, size));
    label_->set_color(UISkin::TEXT_COLOR);
    TTF_Font* font = FontLibrary::open(label_->get_font(), label_->get_size());
    int line = font ? TTF_FontLineSkip(font) : label_->get_size() + 2;
    int height = line + 2 * kGutter;
    box_ = rt::make<FlxSprite>(0, 0);
    box_->loadGraphic(rt::Value(UISkin::field(int32_t(fieldWidth_), height)), true, int32_t(fieldWidth_),
                      height);
    caretSprite_ = rt::make<FlxSprite>(0, 0);
    caretSprite_->makeGraphic(1, std::max(1, line), UISkin::CARET_COLOR);
    add(box_.get());
    add(label_.get());
    set_text(text);
}

FlxUIInputText* FlxUIInputText::get_focus() {
    FlxUIInputText* field = focused().get();
    return field && !field->isDestroyed() ? field : nullptr;
}

bool FlxUIInputText::get_hasFocus() const {
    return get_focus() == this;
}

bool FlxUIInputText::set_hasFocus(bool on) {
    FlxUIInputText* old = get_focus();
    if (on && old != this) {
        // The old field gives up focus first, which returns its box to the unfocused frame and
        // empties the shared reference before this field takes it.
        if (old) old->set_hasFocus(false);
        focused().reset(this);
        blink_ = 0;
        // A key already held when focus arrives does not repeat here until it is pressed again.
        heldKey_ = -1;
    } else if (!on && old == this) {
        focused().reset(nullptr);
    }
    if (box_) box_->showFrame(on ? 1 : 0);
    return on;
}

std::string FlxUIInputText::set_text(const std::string& text) {
    text_ = rt::validUtf8(text);
    caret_ = text_.size();
    start_ = 0;
    layout();
    return text_;
}

int32_t FlxUIInputText::set_caretIndex(int32_t index) {
    // Out-of-range indexes are clamped to the text's ends; one that lands on a continuation byte
    // (10xxxxxx) then steps back. In "é", bytes C3 A9, index 1 becomes 0.
    size_t i = size_t(std::clamp<int64_t>(index, 0, int64_t(text_.size())));
    // Never inside a letter's bytes.
    while (i > 0 && i < text_.size() && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80)
        --i;
    caret_ = i;
    layout();
    return int32_t(caret_);
}

size_t FlxUIInputText::next(size_t i) const {
    if (i >= text_.size()) return text_.size();
    return std::min(text_.size(), i + rt::utf8SequenceLength(static_cast<unsigned char>(text_[i])));
}

size_t FlxUIInputText::prev(size_t i) const {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

// Pixel width of the bytes from `from` up to `to` in the label's font. It is 0 for an empty range
// or when no font opens; without a font, layout() therefore treats any text as fitting.
int FlxUIInputText::measure(size_t from, size_t to) const {
    if (to <= from) return 0;
    TTF_Font* font = FontLibrary::open(label_->get_font(), label_->get_size());
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, text_.substr(from, to - from).c_str(), &w, &h);
    return w;
}

void FlxUIInputText::layout() {
    if (!label_) return;
    // Both sides lose border and gutter: a field 150 wide leaves 150 - 2 * 3 = 144 pixels for
    // glyphs.
    int room = int(fieldWidth_) - 2 * (kBorder + kGutter);
    auto fits = [&](size_t a, size_t b) { return measure(a, b) <= room; };
    if (caret_ < start_) {
        start_ = caret_;
    } else if (!fits(start_, caret_)) {
        // The cursor went past the right edge: it stands at the edge, the text before it to its left.
        start_ = caret_;
        while (start_ > 0 && fits(prev(start_), caret_))
            start_ = prev(start_);
    }
    // Fills the remaining room with letters after the cursor, so the slice from start_ to end is
    // what shows and the cursor lies within it.
    size_t end = caret_;
    while (end < text_.size() && fits(start_, next(end)))
        end = next(end);
    // Room left at the end (after a delete there): show more of the start.
    while (end == text_.size() && start_ > 0 && fits(prev(start_), end))
        start_ = prev(start_);
    label_->set_text(text_.substr(start_, end - start_));
    caretX_ = measure(start_, caret_);
}

// Removals go through edit() and so reach the callback and the event; cursor moves only lay out
// again. A key that changes nothing, such as Backspace at the start, reports nothing.
void FlxUIInputText::applyKey(int32_t key) {
    size_t was = caret_;
    switch (key) {
    case BACKSPACE:
        if (caret_ == 0) return;
        caret_ = prev(caret_);
        text_.erase(caret_, was - caret_);
        edit("backspace");
        return;
    case DELETE:
        if (caret_ == text_.size()) return;
        text_.erase(caret_, next(caret_) - caret_);
        edit("delete");
        return;
    case LEFT:
        caret_ = prev(caret_);
        break;
    case RIGHT:
        caret_ = next(caret_);
        break;
    case HOME:
        caret_ = 0;
        break;
    case END:
        caret_ = text_.size();
        break;
    default:
        return;
    }
    if (caret_ != was) {
        blink_ = 0;
        layout();
    }
}

void FlxUIInputText::insert(std::string typed) {
    typed = rt::validUtf8(typed);
    text_.insert(caret_, typed);
    caret_ += typed.size();
    edit("input");
}

bool FlxUIInputText::isEditingKey(int32_t key) {
    return key == BACKSPACE || key == DELETE || key == LEFT || key == RIGHT || key == HOME || key == END;
}

void FlxUIInputText::handleKeys(double elapsed) {
    if (!FlxG::keys) return;
    bool keysOn = FlxG::keys->enabled;
    bool pressedNow = false;
    // Each press and piece of text in the order they came, however many fell into this frame. By
    // index, each taken as it stands: a callback of the field may change the list.
    const auto& typed = FlxG::keys->typed();
    for (size_t i = 0; i < typed.size(); ++i) {
        const TypedKey t = typed[i];
        if (!t.text.empty()) {
            insert(t.text);
        } else if (keysOn && isEditingKey(t.key)) {
            pressedNow = true;
            heldKey_ = t.key;
            heldFor_ = 0;
            repeatDue_ = kRepeatDelay;
            applyKey(t.key);
        }
        // The callback may have destroyed the field or moved the focus; input left in the list
        // then no longer belongs to it.
        if (isDestroyed() || !get_hasFocus()) return;
    }
    // The last editing key, held down, repeats on the field's own timer.
    if (pressedNow || heldKey_ < 0) return;
    if (!keyIs(heldKey_, FlxInputState::PRESSED)) {
        heldKey_ = -1;
        return;
    }
    heldFor_ += elapsed;
    if (heldFor_ < repeatDue_) return;
    // The due time moves on by a fixed interval, not from the present moment: repeats fall due at
    // 0.5 s, then about 0.533 s and 0.567 s. At most one is applied per frame.
    repeatDue_ += kRepeatInterval;
    applyKey(heldKey_);
}

void FlxUIInputText::update(double elapsed) {
    FlxSpriteGroup::update(elapsed);
    if (isDestroyed()) return;
    if (!visible) {
        // A hidden field gives up focus, so typing does not change text that nobody sees.
        if (get_hasFocus()) set_hasFocus(false);
        return;
    }
    if (UIPointer::justPressed()) set_hasFocus(UIPointer::over(*box_));
    if (!get_hasFocus()) return;
    blink_ += elapsed;
    // Callbacks run inside handleKeys() may drop the last other reference, and the loop there
    // still reads members afterwards.
    rt::Ref<FlxUIInputText> keep(this);
    handleKeys(elapsed);
}

void FlxUIInputText::edit(const std::string& action) {
    blink_ = 0;
    layout();
    if (!callback.isNull()) {
        rt::Value fn = callback;
        rt::callValue(fn, {rt::Value(text_), rt::Value(action)});
        if (isDestroyed()) return;
    }
    FlxUI::event(CHANGE_EVENT, this, rt::Value(text_), params);
}

void FlxUIInputText::draw() {
    FlxSpriteGroup::draw();
    // The cursor shows for the first 0.53 s of each 1.06 s cycle. Edits and cursor moves set
    // blink_ to 0, so it is visible right after them.
    if (!get_hasFocus() || !box_->visible || std::fmod(blink_, 2 * kBlinkHalf) >= kBlinkHalf) return;
    UIDecal::drawOver(*caretSprite_, *box_, label_->x + kGutter + caretX_, label_->y + kGutter);
}

void FlxUIInputText::destroy() {
    // Focus is given up before the base teardown, as set_hasFocus() still changes the frame of
    // box_.
    if (get_hasFocus()) set_hasFocus(false);
    callback = rt::Value();
    params = rt::Value();
    if (caretSprite_) caretSprite_->destroy();
    FlxSpriteGroup::destroy();
}

RT_REFLECT(FlxUIInputText, "FlxUIInputText", "flixel.addons.ui.FlxUIInputText") {
    using T = FlxUIInputText;
    b.parent<FlxSpriteGroup>()
        .ctor<double, double, double, std::string, int32_t>({0.0, 0.0, 150.0, "", 8})
        .field("name", &T::name)
        .field("params", &T::params)
        .field("callback", &T::callback)
        .property("text", &T::get_text, &T::set_text)
        .property("hasFocus", &T::get_hasFocus, &T::set_hasFocus)
        .property("caretIndex", &T::get_caretIndex, &T::set_caretIndex)
        .property("fieldWidth", &T::get_fieldWidth)
        .staticProperty("focus", [] { return T::get_focus(); })
        .staticProperty("CHANGE_EVENT", [] { return std::string(T::CHANGE_EVENT); });
}
