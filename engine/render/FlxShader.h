#pragma once

#include "runtime/Binding.h"

#include <map>
#include <string>
#include <vector>

// A GLSL program a sprite draws with (its `shader`) or a camera's canvas goes on the screen with
// (a ShaderFilter). With a window open it compiles as soon as it is made or its source changes, so a
// broken shader is an error where the script made it; headless it is kept and never compiled.
//
// Sources are GLSL bodies without a #version line; the engine puts its own declarations in front,
// so do not declare these names again:
//
// Fragment stage
//   uniform sampler2D bitmap;      the image being drawn (a sprite's frame, or a camera's canvas)
//   vec2 openfl_TextureCoordv;     texture coordinate of the fragment, 0..1
//   float openfl_Alphav;           the sprite's alpha, 0..1
//   flixel_texture2D(bitmap, uv)   a texel with the sprite's colour transform and alpha applied,
//                                  premultiplied: what the plain shader writes to gl_FragColor
//   texture2D(bitmap, uv)          the raw texel: straight alpha for sprites, premultiplied for canvases
//   gl_FragColor                   the result, premultiplied alpha
// Vertex stage (optional; when empty the engine's own runs), read-only inputs:
//   vec4 openfl_Position;          the corner, in pixels of the target
//   vec2 openfl_TextureCoord;      its texture coordinate
//   float openfl_Alpha;            the sprite's alpha
//   mat4 openfl_Matrix;            target pixels to clip space
//   openfl_TextureCoordv and openfl_Alphav already hold the corner's values when main starts; main
//   sets gl_Position (the engine's own: gl_Position = openfl_Matrix * openfl_Position).
// `varying` declares a value the vertex stage passes to the fragment stage. Uniforms of kind float,
// int and bool, and their vectors and arrays, take numbers from setFloat and setFloatArray.
class FlxShader : public rt::Object {
    RT_CLASS(FlxShader)
  public:
    explicit FlxShader(std::string fragmentSource = "", std::string vertexSource = "");
    ~FlxShader() override;

    std::string glFragmentSource;
    std::string glVertexSource;
    // Uniform values by name, applied on every draw with this shader.
    std::map<std::string, std::vector<float>> uniforms;
    // The shader folder whose script made this shader, named in its compile errors.
    std::string origin;

    void setFloat(const std::string& name, double value) { uniforms[name] = {float(value)}; }
    void setFloatArray(const std::string& name, std::vector<double> values);
    double getFloat(const std::string& name) const;
    // Bumped when a source changes so the renderer recompiles.
    uint64_t version = 1;
    void set_source(const std::string& source);
    std::string get_source() const { return glFragmentSource; }
    void set_vertexSource(const std::string& source);
    std::string get_vertexSource() const { return glVertexSource; }

    // The renderer's compiled programs.
    struct GpuProgram;
    GpuProgram* gpu = nullptr;

    // While one lives, shaders made take its folder as their origin.
    class OriginScope {
      public:
        explicit OriginScope(std::string folder);
        ~OriginScope();
        OriginScope(const OriginScope&) = delete;
        OriginScope& operator=(const OriginScope&) = delete;

      private:
        std::string previous_;
    };

  private:
    void sourceChanged();
};
