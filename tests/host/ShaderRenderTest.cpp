// Draws sprites and cameras through scripted shaders in a real window (run under Xvfb).
#include "HostScript.h"

#include "source/core/ShaderHandler.h"

#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxSprite.h"

#include <gtest/gtest.h>

#include <optional>

// SDL's video start-up keeps a D-Bus buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {
const std::filesystem::path kFixture = QUOVEL_HOST_FIXTURE;

uint32_t pixelAt(BitmapData& image, int x, int y) {
    return uint32_t(image.getPixel32(x, y));
}

class ShaderRender : public testing::Test {
  protected:
    void start(int width, int height) {
        FlxG::headless = false;
        WindowAttributes attributes;
        attributes.hidden = true;
        window_.emplace(attributes);
        game_ = rt::make<FlxGame>(width, height, rt::Value(rt::make<FlxState>()));
        game_->step(1.0 / 60);
    }
    void TearDown() override { game_ = nullptr; }

    rt::Ref<ShaderHandler> handler(const std::string& folder) {
        testing::internal::CaptureStdout();
        try {
            auto h = rt::make<ShaderHandler>(folder);
            testing::internal::GetCapturedStdout();
            return h;
        } catch (...) {
            testing::internal::GetCapturedStdout();
            throw;
        }
    }
    // A white square at (x, y), drawn with the shader when one is given.
    rt::Ref<FlxSprite> square(double x, double y, FlxShader* shader = nullptr) {
        auto s = rt::make<FlxSprite>(x, y);
        s->makeGraphic(40, 40, int32_t(0xFFFFFFFF));
        s->shader = shader;
        FlxG::state->add(s.get());
        return s;
    }
    rt::Ref<BitmapData> canvas() { return Renderer::get().readPixels(&FlxG::camera->canvas()); }

    InFolder here_{kFixture};
    std::optional<Window> window_;
    rt::Ref<FlxGame> game_;
};
} // namespace

TEST_F(ShaderRender, ASpriteDrawsThroughTheScriptedShader) {
    start(320, 240);
    auto h = handler("tint");
    auto* shader = h->getHaxeVar("shader", "shader").as<FlxShader>();
    ASSERT_NE(shader, nullptr);

    // A white square beside a plain one: only the shaded one loses green and blue.
    square(10, 10, shader);
    square(100, 10);
    game_->step(1.0 / 60);
    auto image = canvas();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(pixelAt(*image, 30, 30), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(*image, 120, 30), 0xFFFFFFFFu);

    // A uniform set from the script's side reaches the next frame.
    shader->setFloat("uRed", 0.0);
    game_->step(1.0 / 60);
    EXPECT_EQ(pixelAt(*canvas(), 30, 30), 0xFF000000u);
}

TEST_F(ShaderRender, AVertexSourceMovesTheQuadAndFeedsTheFragmentSource) {
    start(320, 240);
    auto h = handler("shift");
    auto* shader = h->getHaxeVar("shader", "shader").as<FlxShader>();
    ASSERT_NE(shader, nullptr);
    square(10, 10, shader);
    game_->step(1.0 / 60);
    auto image = canvas();
    ASSERT_NE(image, nullptr);
    uint32_t background = pixelAt(*image, 300, 200);
    EXPECT_EQ(pixelAt(*image, 30, 30), background);   // moved away by the vec2 uniform
    EXPECT_EQ(pixelAt(*image, 130, 30), 0xFF00FFFFu); // green from the varying, blue from the int

    shader->setFloat("uKeepBlue", 0);
    game_->step(1.0 / 60);
    EXPECT_EQ(pixelAt(*canvas(), 130, 30), 0xFF00FF00u);
}

TEST_F(ShaderRender, ACameraDrawsThroughAShaderFilter) {
    start(1280, 720);
    std::string out;
    auto in = tracingInterp(out);
    testing::internal::CaptureStdout();
    // The canvas is clear where nothing is drawn, so the half-transparent square stays
    // premultiplied in it and must not be darkened a second time by the filter.
    run(*in, "var h = new ShaderHandler('tint');"
             "FlxG.camera.bgColor = 0;"
             "var s = new FlxSprite(10, 10);"
             "s.makeGraphic(40, 40, 0xFFFFFFFF);"
             "FlxG.state.add(s);"
             "var faint = new FlxSprite(100, 10);"
             "faint.makeGraphic(40, 40, 0xFFFFFFFF);"
             "faint.alpha = 0.5;"
             "FlxG.state.add(faint);"
             "FlxG.camera.setFilters([new ShaderFilter(h.getHaxeVar('shader', 'shader'))]);");
    testing::internal::GetCapturedStdout();
    game_->step(1.0 / 60);
    game_->draw(false);
    auto screen = Renderer::get().readPixels(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(pixelAt(*screen, 30, 30), 0xFFFF0000u);
    uint32_t faint = pixelAt(*screen, 120, 30);
    EXPECT_NEAR(double((faint >> 16) & 0xFF), 127.5, 1.5) << std::hex << faint;
    EXPECT_EQ(faint & 0xFFFF, 0u) << std::hex << faint;
}

TEST_F(ShaderRender, ABrokenShaderIsAnErrorNamingItsFolderAndTheDriversLine) {
    start(320, 240);
    struct Case {
        const char* folder;
        const char* stage;
        const char* name;
    } cases[] = {
        {"broken-glsl", "fragment source: ", "missingColour"},
        {"broken-vertex", "vertex source: ", "missingCorner"},
    };
    for (auto& c : cases) {
        try {
            handler(c.folder);
            ADD_FAILURE() << c.folder << " compiled";
        } catch (const rt::Error& e) {
            std::string message = e.what();
            std::string head =
                std::string("The shader in assets/shaders/") + c.folder + "/ does not compile: ";
            EXPECT_NE(message.find(head + c.stage), std::string::npos) << message;
            EXPECT_NE(message.find(c.name), std::string::npos) << message;
            // Lines count from the script's own source, not the engine's declarations.
            EXPECT_NE(message.find("0:3("), std::string::npos) << message;
        }
    }
}
