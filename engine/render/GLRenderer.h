#pragma once

#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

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
    bool isHeadless() const override { return false; }

  private:
    struct Program {
        GLuint id = 0;
        GLint projection = -1;
    };
    Program compile(const char* fragmentSource, int mode);
    const Program& programFor(const DrawKey& key);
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
};
