// Draws a sprite through a scripted shader in a real window (run under Xvfb).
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

// SDL's video start-up keeps a D-Bus buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {
const std::filesystem::path kFixture = QUOVEL_HOST_FIXTURE;

uint32_t pixelAt(BitmapData& image, int x, int y) {
    return uint32_t(image.getPixel32(x, y));
}
} // namespace

TEST(ShaderRender, ASpriteDrawsThroughTheScriptedShader) {
    InFolder here(kFixture);
    FlxG::headless = false;
    WindowAttributes attributes;
    attributes.hidden = true;
    Window window(attributes);
    auto game = rt::make<FlxGame>(320, 240, rt::Value(rt::make<FlxState>()));
    game->step(1.0 / 60);

    testing::internal::CaptureStdout();
    auto handler = rt::make<ShaderHandler>("tint");
    testing::internal::GetCapturedStdout();
    auto* shader = handler->getHaxeVar("shader", "shader").as<FlxShader>();
    ASSERT_NE(shader, nullptr);

    // A white square beside a plain one: only the shaded one loses green and blue.
    auto shaded = rt::make<FlxSprite>(10, 10);
    shaded->makeGraphic(40, 40, int32_t(0xFFFFFFFF));
    shaded->shader = shader;
    auto plain = rt::make<FlxSprite>(100, 10);
    plain->makeGraphic(40, 40, int32_t(0xFFFFFFFF));
    FlxG::state->add(shaded.get());
    FlxG::state->add(plain.get());
    game->step(1.0 / 60);

    auto canvas = Renderer::get().readPixels(&FlxG::camera->canvas());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(pixelAt(*canvas, 30, 30), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(*canvas, 120, 30), 0xFFFFFFFFu);

    // A uniform set from the script's side reaches the next frame.
    shader->setFloat("uRed", 0.0);
    game->step(1.0 / 60);
    canvas = Renderer::get().readPixels(&FlxG::camera->canvas());
    EXPECT_EQ(pixelAt(*canvas, 30, 30), 0xFF000000u);
    game = nullptr;
}
