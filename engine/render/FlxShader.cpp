/*
 * Keeps a shader's sources and uniform values and tells the renderer when to compile or release
 * its programs. Making a shader or setting a source through the setters prepares it at once;
 * uniform values merely wait in the map for the next draw. The folder named in compile errors
 * comes from one shared string, which OriginScope swaps for as long as it lives.
 */
#include "engine/render/FlxShader.h"

#include "engine/render/Renderer.h"

namespace {
std::string& currentOrigin() {
    static std::string origin;
    return origin;
}
} // namespace

FlxShader::FlxShader(std::string fragmentSource, std::string vertexSource)
    : glFragmentSource(std::move(fragmentSource)), glVertexSource(std::move(vertexSource)),
      origin(currentOrigin()) {
    // The origin is already set by now, as the compile error names it.
    try {
        Renderer::get().prepareShader(*this);
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        Renderer::get().releaseShader(*this);
        throw;
    }
}

FlxShader::~FlxShader() {
    // The handle is null when nothing was compiled or the renderer has gone, and then no renderer
    // is asked for.
    if (gpu) Renderer::get().releaseShader(*this);
}

void FlxShader::sourceChanged() {
    // Must come first: the renderer keeps its programs while the version matches.
    ++version;
    Renderer::get().prepareShader(*this);
}

void FlxShader::set_source(const std::string& source) {
    glFragmentSource = source;
    sourceChanged();
}

void FlxShader::set_vertexSource(const std::string& source) {
    glVertexSource = source;
    sourceChanged();
}

void FlxShader::setFloatArray(const std::string& name, std::vector<double> values) {
    auto& u = uniforms[name];
    // Replaces the whole array, so a shorter one leaves no old values behind.
    u.assign(values.begin(), values.end());
}

double FlxShader::getFloat(const std::string& name) const {
    auto it = uniforms.find(name);
    return it == uniforms.end() || it->second.empty() ? 0.0 : double(it->second[0]);
}

// Scopes nest: each keeps the folder it displaced and puts it back, so they must end in reverse
// order.
FlxShader::OriginScope::OriginScope(std::string folder) : previous_(std::move(currentOrigin())) {
    currentOrigin() = std::move(folder);
}

FlxShader::OriginScope::~OriginScope() {
    currentOrigin() = std::move(previous_);
}

RT_REFLECT(FlxShader, "FlxShader", "flixel.system.FlxAssets.FlxShader") {
    // The sources are bound through their setters, so assigning one in a script recompiles the
    // shader.
    b.ctor<std::string, std::string>({"", ""})
        .property("glFragmentSource", &FlxShader::get_source, &FlxShader::set_source)
        .property("glVertexSource", &FlxShader::get_vertexSource, &FlxShader::set_vertexSource)
        .method("setFloat", &FlxShader::setFloat)
        .method("setFloatArray", &FlxShader::setFloatArray)
        .method("getFloat", &FlxShader::getFloat);
}
