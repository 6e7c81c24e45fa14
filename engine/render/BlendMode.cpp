/*
 * Turns the blend mode names scripts use into enum values and back, so that a name made from a
 * mode leads to the same mode again.
 */
#include "engine/render/BlendMode.h"

BlendMode blendModeFromName(const std::string& name) {
    if (name == "add") return BlendMode::Add;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    if (name == "subtract") return BlendMode::Subtract;
    // "normal" has no test of its own: it ends here together with empty, unknown or differently
    // cased names.
    return BlendMode::Normal;
}

std::string blendModeName(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add:
        return "add";
    case BlendMode::Multiply:
        return "multiply";
    case BlendMode::Screen:
        return "screen";
    case BlendMode::Subtract:
        return "subtract";
    case BlendMode::Normal:
        break;
    }
    return "normal";
}
