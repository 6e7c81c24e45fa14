/*
 * Exposes the shader-holding filter to reflection, with its shader argument optional.
 */
#include "engine/render/ShaderFilter.h"

RT_REFLECT(ShaderFilter, "ShaderFilter", "openfl.filters.ShaderFilter") {
    b.ctor<FlxShader*>({rt::Value()}).field("shader", &ShaderFilter::shader);
}
