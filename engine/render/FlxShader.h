#pragma once

#include "runtime/Binding.h"

#include <map>
#include <string>
#include <vector>

// A fragment program a sprite can draw with. The source is GLSL in the engine's dialect:
// `bitmap`, `openfl_TextureCoordv`, `openfl_Alphav`, `flixel_texture2D` and `gl_FragColor` are given.
class FlxShader : public rt::Object {
    RT_CLASS(FlxShader)
  public:
    explicit FlxShader(std::string fragmentSource = "") : glFragmentSource(std::move(fragmentSource)) {}

    std::string glFragmentSource;
    // Uniform values by name, applied on every draw with this shader.
    std::map<std::string, std::vector<float>> uniforms;

    void setFloat(const std::string& name, double value) { uniforms[name] = {float(value)}; }
    void setFloatArray(const std::string& name, std::vector<double> values);
    double getFloat(const std::string& name) const;
    // Bumped when the source changes so the renderer recompiles.
    uint64_t version = 1;
    void set_source(const std::string& source) {
        glFragmentSource = source;
        ++version;
    }
    std::string get_source() const { return glFragmentSource; }
};
