#pragma once

#include "engine/render/FlxShader.h"
#include "engine/render/Renderer.h"

// Headless mode: textures stay CPU images and nothing is drawn; batches are still counted.
class NullRenderer final : public Renderer {
  public:
    void renderToCanvas(BitmapData&, int32_t, const DrawList& list) override {
        drawCalls += list.batches().size();
    }
    void renderToScreen(int, int, int, int, int, int, const DrawList& list) override {
        drawCalls += list.batches().size();
    }
    void present() override { drawCalls = 0; }
    rt::Ref<BitmapData> readPixels(BitmapData*) override { return nullptr; }
    void releaseTexture(BitmapData& image) override { image.gpu = nullptr; }
    void readTexture(BitmapData&, uint32_t*) override {} // nothing is uploaded, so nothing is released
    void prepareShader(FlxShader&) override {}
    void releaseShader(FlxShader& shader) override { shader.gpu = nullptr; }
    bool isHeadless() const override { return true; }
};
