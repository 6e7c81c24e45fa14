#pragma once

#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

struct SDL_Window;

// OpenGL 3.3 core: one shader, one vertex buffer, one draw call per batch; canvases are framebuffers.
class GLRenderer final : public Renderer {
  public:
    explicit GLRenderer(SDL_Window* window);
    ~GLRenderer() override;

    void renderToCanvas(BitmapData& canvas, int32_t clearColor, const DrawList& list) override;
    void renderToScreen(int viewX, int viewY, int viewW, int viewH, int gameW, int gameH,
                        const DrawList& list) override;
    void present() override;
    rt::Ref<BitmapData> readPixels(BitmapData* canvas) override;
    void releaseTexture(BitmapData& image) override;
    void readTexture(BitmapData& image, uint32_t* out) override;
    bool isHeadless() const override { return false; }
    void prepareShader(FlxShader& shader) override;
    void releaseShader(FlxShader& shader) override;

    struct Program {
        GLuint id = 0;
        GLint projection = -1;
        struct Uniform {
            GLint location;
            GLenum type;
            GLint size;
        };
        // Active uniforms by name, arrays without their "[0]".
        std::unordered_map<std::string, Uniform> uniforms;
    };

  private:
    const Program& programFor(const DrawKey& key);
    // A script shader's program for straight or premultiplied textures, compiled once per source
    // version; null when that version failed before, an error when it fails now.
    const Program* shaderProgram(FlxShader& shader, bool premultiplied);
    void bindTexture(BitmapData& image, bool smooth);
    void ensureCanvas(BitmapData& canvas);
    void drawList(const DrawList& list, float width, float height, bool flipY);
    void setBlend(BlendMode mode);

    SDL_Window* window_;
    Program base_[3];
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    size_t indexCapacity_ = 0;
    GLuint samplers_[2] = {0, 0};
    std::unordered_set<BitmapData*> uploaded_;
    std::unordered_set<FlxShader*> compiled_;
};
