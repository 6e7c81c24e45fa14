#pragma once

#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxState.h"

// A windowless game stepped by hand at 60 updates a second, for widgets that need the engine's
// services (timers, random numbers, sounds) and frame loop.
struct WidgetGame {
    WidgetGame() {
        FlxG::headless = true;
        FlxG::timeScale = 1;
        game = rt::make<FlxGame>(1280, 720, rt::Value(new FlxState()));
        step();
    }
    ~WidgetGame() { game = nullptr; }
    void step(int frames = 1, double fps = 60) {
        for (int i = 0; i < frames; ++i)
            game->step(1.0 / fps);
    }
    rt::Ref<FlxGame> game;
};
