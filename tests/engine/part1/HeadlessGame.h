#pragma once

#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraFrontEnd.h"

// A game without a window stepped by hand at 60 updates a second.
struct HeadlessGame {
    explicit HeadlessGame(FlxState* first) {
        FlxG::headless = true;
        FlxG::timeScale = 1;
        game = rt::make<FlxGame>(1280, 720, rt::Value(first));
        step();
    }
    ~HeadlessGame() { game = nullptr; }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            game->step(1.0 / 60);
    }
    rt::Ref<FlxGame> game;
};
