/*
 * Turns loosely typed skin values into sprite settings, with a default where a number is missing
 * or has another type.
 */
#include "source/menus/TitleSkin.h"

std::string TitleSkin::prefix(const rt::Value& skin) {
    return skin.get("curName").toString();
}

int32_t TitleSkin::frameRate(const rt::Value& skin) {
    rt::Value fps = skin.get("curFPS");
    return fps.isNumber() ? fps.asInt() : 30;
}

bool TitleSkin::smooth(const rt::Value& skin) {
    return !skin.get("isPixel").truthy();
}

double TitleSkin::number(const rt::Value& skin, const char* key) {
    rt::Value v = skin.get(key);
    return v.isNumber() ? v.asFloat() : 0;
}

std::optional<int32_t> TitleSkin::scaledWidth(const rt::Value& skin, double width) {
    if (!skin.get("shouldScale").truthy()) return std::nullopt;
    // A width of 500 with curScale 0.5 gives 250. Without a numeric curScale the result is 0,
    // which is not the same as nullopt, on which callers leave the size alone.
    return rt::Value(width * number(skin, "curScale")).asInt();
}

TitleSkin::Dance TitleSkin::dance(const rt::Value& skin) {
    std::string type = skin.get("animationType").toString();
    if (type == "gfIdle") return Dance::GfIdle;
    if (type == "bfIdle") return Dance::BfIdle;
    if (type == "loopIdle") return Dance::LoopIdle;
    return Dance::None;
}
