#pragma once

#include "engine/render/DrawList.h"

#include <memory>

class FlxShader;

// Where quads end up: the GL renderer with a window, or the null renderer in headless mode.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // The installed renderer; a null renderer until the game installs another.
    static Renderer& get();
    static void install(std::unique_ptr<Renderer> renderer);

    // Draws a list into a canvas (a camera's framebuffer), cleared to an 0xAARRGGBB colour first.
    virtual void renderToCanvas(BitmapData& canvas, int32_t clearColor, const DrawList& list) = 0;
    // Draws a list in game pixels (gameW x gameH) onto the window's back buffer, cleared to black
    // first, scaled into the viewport (window pixels).
    virtual void renderToScreen(int viewX, int viewY, int viewW, int viewH, int gameW, int gameH,
                                const DrawList& list) = 0;
    virtual void present() = 0;
    // The window's back buffer (or a canvas when given) as an image; empty in headless mode.
    virtual rt::Ref<BitmapData> readPixels(BitmapData* canvas) = 0;
    virtual void releaseTexture(BitmapData& image) = 0;
    // Copies an uploaded image's texture back into out (width x height 0xAARRGGBB pixels).
    virtual void readTexture(BitmapData& image, uint32_t* out) = 0;
    // Compiles a shader now when there is a GPU to compile for, raising its compile error; a
    // shader that fails draws as the plain one. Headless, shaders are never compiled.
    virtual void prepareShader(FlxShader& shader) = 0;
    virtual void releaseShader(FlxShader& shader) = 0;
    virtual bool isHeadless() const = 0;

    // Draw calls issued in the last frame, for tests and the benchmark.
    size_t drawCalls = 0;
};
