#include "engine/render/FlxShader.h"

void FlxShader::setFloatArray(const std::string& name, std::vector<double> values) {
    auto& u = uniforms[name];
    u.assign(values.begin(), values.end());
}

double FlxShader::getFloat(const std::string& name) const {
    auto it = uniforms.find(name);
    return it == uniforms.end() || it->second.empty() ? 0.0 : double(it->second[0]);
}

RT_REFLECT(FlxShader, "FlxShader", "flixel.system.FlxAssets.FlxShader") {
    b.ctor<std::string>({""})
        .property("glFragmentSource", &FlxShader::get_source, &FlxShader::set_source)
        .method("setFloat", &FlxShader::setFloat)
        .method("setFloatArray", &FlxShader::setFloatArray)
        .method("getFloat", &FlxShader::getFloat);
}
