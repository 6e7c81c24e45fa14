/*
 * Renders text into a bitmap and shows it as the sprite's graphic. The setters store their value
 * and call changed, which runs regenerate before returning. regenerate lays the text out in lines,
 * draws them into one mask of coverage bytes, then paints that mask in the border colour at
 * shifted places and last in the text colour. The result replaces the current graphic's bitmap or,
 * when the size differs, arrives as a new graphic.
 */
#include "engine/scene/FlxText.h"

#include "engine/render/FlxGraphic.h"
#include "engine/scene/FontLibrary.h"
#include "runtime/NumberText.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {
// Text fields keep two pixels of gutter on every side.
constexpr int kGutter = 2;
// A script-given border is held to what still reads as one.
constexpr int kMaxBorder = 256;

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
}

// Splits at line breaks, then wraps each paragraph to wrapWidth pixels; 0 or less turns wrapping
// off. At least one line comes back, so an empty text still gets a field one line high.
std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int wrapWidth) {
    std::vector<std::string> out;
    std::string para;
    std::istringstream in(text);
    while (std::getline(in, para)) {
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (wrapWidth <= 0) {
            out.push_back(para);
            continue;
        }
        // Greedy wrapping at spaces; a word longer than the field stays on its own line.
        std::string line;
        size_t i = 0;
        while (i <= para.size()) {
            size_t sp = para.find(' ', i);
            std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
            std::string candidate = line.empty() ? word : line + " " + word;
            // An empty line takes the word whatever its width. With a wrapWidth of 100, a line of
            // 70 that would grow to 110 is put out and the word starts the next one.
            if (!line.empty() && lineWidth(font, candidate) > wrapWidth) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (sp == std::string::npos) break;
            i = sp + 1;
        }
        out.push_back(line);
    }
    if (out.empty()) out.emplace_back();
    // getline reports nothing after a final line break, so the empty last line is added here.
    if (!text.empty() && text.back() == '\n') out.emplace_back();
    return out;
}

// Walks the target and looks back to the mask pixel that lands there after a move by (dx, dy). The
// mask must have the target's size, as both are indexed by the target's width. Coverage is scaled
// by the colour's alpha: 200 at alpha 128 gives 200 * 128 / 255 = 100.
void paintMask(BitmapData& target, const std::vector<uint8_t>& mask, int dx, int dy, uint32_t color) {
    int w = target.get_width(), h = target.get_height();
    uint32_t ca = color >> 24, rgb = color & 0xFFFFFF;
    uint32_t* px = target.data();
    for (int y = 0; y < h; ++y) {
        int sy = y - dy;
        if (sy < 0 || sy >= h) continue;
        for (int x = 0; x < w; ++x) {
            int sx = x - dx;
            if (sx < 0 || sx >= w) continue;
            uint32_t a = mask[size_t(sy) * size_t(w) + size_t(sx)];
            if (!a) continue;
            uint32_t& d = px[size_t(y) * size_t(w) + size_t(x)];
            d = blendOver(d, ((a * ca / 255) << 24) | rgb);
        }
    }
}
} // namespace

FlxText::FlxText(double x, double y, double fieldWidth, const std::string& text, int32_t size, bool)
    : FlxSprite(x, y), text_(text), size_(size), fieldWidth_(fieldWidth) {
    color_ = int32_t(0xFFFFFFFF);
    regenerate();
}

void FlxText::registerFont(const std::string& name, const std::string& path) {
    FontLibrary::registerFont(name, path);
}

std::string FlxText::set_text(const std::string& text) {
    // Setting the same text again skips the render; the other setters render even when their value
    // is unchanged.
    if (text != text_) {
        text_ = text;
        changed();
    }
    return text;
}

int32_t FlxText::set_size(int32_t size) {
    size_ = size;
    changed();
    return size;
}

std::string FlxText::set_font(const std::string& font) {
    font_ = font;
    changed();
    return font;
}

bool FlxText::set_bold(bool on) {
    bold_ = on;
    changed();
    return on;
}

bool FlxText::set_italic(bool on) {
    italic_ = on;
    changed();
    return on;
}

std::string FlxText::set_alignment(const std::string& alignment) {
    alignment_ = alignment;
    changed();
    return alignment;
}

// The colour is the glyphs' own, not a tint of the graphic; its alpha is ignored.
int32_t FlxText::set_color(int32_t color) {
    // The value is kept as given for reading back, while the glyphs get full alpha: 0x80FF0000
    // paints as 0xFFFF0000.
    color_ = color;
    textColor_ = int32_t(uint32_t(color) | 0xFF000000u);
    changed();
    return color;
}

double FlxText::set_fieldWidth(double width) {
    fieldWidth_ = width;
    changed();
    return width;
}

bool FlxText::set_wordWrap(bool on) {
    wordWrap_ = on;
    changed();
    return on;
}

rt::Value FlxText::set_borderStyle(rt::Value style) {
    borderStyle_ = borderStyleFrom(style);
    changed();
    return style;
}

int32_t FlxText::set_borderColor(int32_t color) {
    borderColor_ = color;
    changed();
    return color;
}

double FlxText::set_borderSize(double size) {
    borderSize_ = size;
    changed();
    return size;
}

double FlxText::set_borderQuality(double quality) {
    borderQuality_ = quality;
    changed();
    return quality;
}

// Sets several fields for a single render. An alignment that is not a string leaves the old one,
// but a null borderStyle removes the border; the border's size and quality stay as they were.
FlxText* FlxText::setFormat(const std::string& font, int32_t size, int32_t color, rt::Value alignment,
                            rt::Value borderStyle, int32_t borderColor, bool) {
    font_ = font;
    size_ = size;
    color_ = color;
    textColor_ = int32_t(uint32_t(color) | 0xFF000000u);
    if (alignment.isString()) alignment_ = alignment.asString();
    borderStyle_ = borderStyle.isNull() ? FlxTextBorderStyle::NONE : borderStyleFrom(borderStyle);
    borderColor_ = borderColor;
    changed();
    return this;
}

FlxText* FlxText::setBorderStyle(rt::Value style, int32_t color, double size, double quality) {
    borderStyle_ = borderStyleFrom(style);
    borderColor_ = color;
    borderSize_ = size;
    borderQuality_ = quality;
    changed();
    return this;
}

void FlxText::regenerate() {
    if (!dirtyText_) return;
    dirtyText_ = false;
    TTF_Font* font = FontLibrary::open(font_, size_);
    // Set before layout, because bold changes the widths that the wrapping measures.
    TTF_SetFontStyle(font, (bold_ ? TTF_STYLE_BOLD : 0) | (italic_ ? TTF_STYLE_ITALIC : 0));
    bool wrap = fieldWidth_ > 0 && wordWrap_;
    // 0 stands for a field sized to its text. A width of 100.2 becomes 101, which leaves 101 - 2 *
    // 2 = 97 pixels for the words when wrapping.
    int fixedW =
        fieldWidth_ > 0 ? std::clamp(rt::floatToInt(std::ceil(fieldWidth_)), 1, BitmapData::maxSide) : 0;
    auto lines = layoutLines(font, text_, wrap ? fixedW - 2 * kGutter : 0);
    int skip = TTF_FontLineSkip(font), contentW = 0;
    for (auto& l : lines)
        contentW = std::max(contentW, lineWidth(font, l));
    int fieldW = fixedW > 0 ? fixedW : std::min(contentW + 2 * kGutter, BitmapData::maxSide);
    int fieldH = std::min(int(lines.size()) * skip + 2 * kGutter, BitmapData::maxSide);
    // The border needs room outside the field: a size of 2.5 gives a pad of 3, so the image is 6
    // pixels wider and higher.
    int pad = borderStyle_ == FlxTextBorderStyle::NONE
                  ? 0
                  : std::clamp(rt::floatToInt(std::ceil(borderSize_)), 0, kMaxBorder);
    int w = fieldW + 2 * pad, h = fieldH + 2 * pad;

    // One byte of coverage per pixel lets glyphs rendered once be painted many times in different
    // colours.
    std::vector<uint8_t> mask(size_t(w) * size_t(h), 0);
    SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        if (!s) continue;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) continue;
        // In a field of 200, a line of 60 leaves a room of 136, so centring shifts it by 68. A
        // line too wide gives a negative room, which the max below turns to 0, so it starts at the
        // left gutter.
        int lw = argb->w, room = fieldW - 2 * kGutter - lw, ox = 0;
        if (alignment_ == "center")
            ox = room / 2;
        else if (alignment_ == "right")
            ox = room;
        int bx = pad + kGutter + std::max(0, ox), by = pad + kGutter + int(i) * skip;
        for (int y = 0; y < argb->h; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                          y * argb->pitch);
            int ty = by + y;
            if (ty < 0 || ty >= h) continue;
            // The larger coverage wins where neighbouring lines overlap, so a later line's
            // transparent pixels do not erase earlier glyphs.
            for (int x = 0; x < lw; ++x) {
                int tx = bx + x;
                if (tx >= 0 && tx < w)
                    mask[size_t(ty) * size_t(w) + size_t(tx)] =
                        std::max(mask[size_t(ty) * size_t(w) + size_t(tx)], uint8_t(row[x] >> 24));
            }
        }
        SDL_FreeSurface(argb);
    }

    auto image = rt::make<BitmapData>(w, h, true, 0);
    if (borderStyle_ != FlxTextBorderStyle::NONE) {
        // Spreads the copies evenly up to the border size: size 4 and quality 0.5 give 2 steps, at
        // 2 and 4 pixels. The inner max keeps the upper bound from falling below 1 when pad is 0.
        int steps = std::clamp(rt::floatToInt(borderSize_ * borderQuality_), 1, std::max(1, pad));
        double delta = (borderSize_ > 0 ? std::min(borderSize_, double(pad)) : 0.0) / steps;
        for (int i = 1; i <= steps; ++i) {
            int d = int(std::lround(delta * i));
            if (borderStyle_ == FlxTextBorderStyle::SHADOW) {
                paintMask(*image, mask, d, d, uint32_t(borderColor_));
            } else {
                const int full[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
                const int fast[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
                bool isFast = borderStyle_ == FlxTextBorderStyle::OUTLINE_FAST;
                for (int k = 0; k < (isFast ? 4 : 8); ++k) {
                    const int* o = isFast ? fast[k] : full[k];
                    paintMask(*image, mask, o[0] * d, o[1] * d, uint32_t(borderColor_));
                }
            }
        }
    }
    paintMask(*image, mask, 0, 0, uint32_t(textColor_));
    image->touch();

    // Shifts the larger image up and left by the pad, so the glyphs stay where they are without a
    // border.
    graphicOffsetX_ = graphicOffsetY_ = -pad;
    FlxGraphic* current = get_graphic();
    // With an unchanged size the existing frame still fits, so just the bitmap is swapped.
    if (current && current->bitmap && current->get_width() == w && current->get_height() == h) {
        current->bitmap = image;
        dirty = true;
        return;
    }
    auto graphic = rt::make<FlxGraphic>("text", image);
    graphic->unique = true;
    set_frames(graphic->get_imageFrame());
}

RT_REFLECT(FlxText, "FlxText", "flixel.text.FlxText") {
    using T = FlxText;
    // autoSize has a getter only, since it follows from fieldWidth.
    b.parent<FlxSprite>()
        .ctor<double, double, double, std::string, int32_t, bool>({0.0, 0.0, 0.0, "", 8, true})
        .property("text", &T::get_text, &T::set_text)
        .property("size", &T::get_size, &T::set_size)
        .property("font", &T::get_font, &T::set_font)
        .property("bold", &T::get_bold, &T::set_bold)
        .property("italic", &T::get_italic, &T::set_italic)
        .property("alignment", &T::get_alignment, &T::set_alignment)
        .property("color", &T::get_color, &T::set_color)
        .property("fieldWidth", &T::get_fieldWidth, &T::set_fieldWidth)
        .property("autoSize", &T::get_autoSize)
        .property("wordWrap", &T::get_wordWrap, &T::set_wordWrap)
        .property("borderStyle", &T::get_borderStyle, &T::set_borderStyle)
        .property("borderColor", &T::get_borderColor, &T::set_borderColor)
        .property("borderSize", &T::get_borderSize, &T::set_borderSize)
        .property("borderQuality", &T::get_borderQuality, &T::set_borderQuality)
        .method("setFormat", &T::setFormat, {"", 8, int32_t(0xFFFFFFFF), rt::Value(), rt::Value(), 0, true})
        .method("setBorderStyle", &T::setBorderStyle, {0, 1.0, 1.0})
        .staticMethod("registerFont", &T::registerFont);
}
