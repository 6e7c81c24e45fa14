/*
 * Registers the sprite shader class for scripts, both sources optional.
 */
#include "engine/render/FlxGraphicsShader.h"

RT_REFLECT(FlxGraphicsShader, "FlxGraphicsShader", "flixel.graphics.tile.FlxGraphicsShader") {
    b.parent<FlxShader>().ctor<std::string, std::string>({"", ""});
}
