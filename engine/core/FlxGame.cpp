#include "engine/core/FlxGame.h"

#include "engine/app/Window.h"
#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "engine/scene/FlxCameraScope.h"
#include "engine/scene/FlxText.h"
#include "runtime/CycleCollector.h"
#include "runtime/Error.h"
#include "runtime/GameFrame.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

FlxGame::FlxGame(int32_t width, int32_t height, rt::Value initialState, double zoom, int32_t updateRate,
                 int32_t drawRate, bool, bool startFullscreen)
    : updateFramerate(std::max(1, updateRate)), drawFramerate(std::max(1, drawRate)) {
    int w = width, h = height;
    if ((w <= 0 || h <= 0) && Window::current()) Window::current()->size(w, h);
    if (w <= 0) w = 1280;
    if (h <= 0) h = 720;
    FlxG::width = FlxG::initialWidth = int(w / zoom);
    FlxG::height = FlxG::initialHeight = int(h / zoom);
    FlxG::initialZoom = zoom;
    // Images come and go by the screenful: a block of a megabyte or more is mapped on its own, so
    // freeing it gives its pages back at once. Left alone, glibc raises this bound to the largest
    // block freed so far, and the next screens' images land in heaps that keep their free pages.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    FlxG::game = this;
    FlxG::worldBounds->set(-10, -10, FlxG::width + 20, FlxG::height + 20);
    FlxCamera::defaultZoom = 1;
    FlxG::cameras->reset();
    FlxG::initServices();
    if (startFullscreen) FlxG::set_fullscreen(true);

    overlays = rt::make<FlxTypedGroup>();
    overlayCamera_ = rt::make<FlxCamera>(0, 0, FlxG::width, FlxG::height);
    overlayCamera_->bgColor = 0;
    overlayCameras_.push_back(overlayCamera_.get());
    fpsCounter = rt::make<FlxText>(10, 3, 0, "", 12);
    fpsCounter->set_color(int32_t(0xFFFFFFFF));
    overlays->add(fpsCounter.get());
    // Not kept: a first state passed as an instance ends with its turn like any other.
    requestedState = makeState(initialState);
}

FlxGame::~FlxGame() {
    if (state) state->destroy();
    if (FlxG::game == this) {
        FlxG::game = nullptr;
        FlxG::state = nullptr;
    }
}

rt::Ref<FlxState> FlxGame::makeState(const rt::Value& value) const {
    if (auto* s = value.as<FlxState>()) return rt::Ref<FlxState>(s);
    const rt::ClassInfo* info = nullptr;
    if (auto* cls = value.asClass())
        info = &cls->info;
    else if (value.isString())
        info = rt::Registry::findClass(value.asString());
    if (!info) throw rt::Error("No state class " + value.toString());
    auto made = info->createInstance({});
    auto* state = dynamic_cast<FlxState*>(made.get());
    if (!state) throw rt::Error("Class " + info->name + " is not a state");
    return rt::Ref<FlxState>(state);
}

void FlxGame::resetState() {
    if (!state) return;
    const rt::ClassInfo* info = state->classInfo();
    if (!info) return;
    FlxG::switchState(makeState(rt::Registry::classValue(*info)));
}

void FlxGame::switchStateNow() {
    FlxG::cameras->reset();
    FlxG::onStateSwitch();
    if (state) state->destroy();
    FlxG::bitmap->clearCache();
    state = requestedState;
    FlxG::state = state.get();
    // Scripts of the old state may leave cycles (a closure kept in a field of an object it captures).
    rt::CycleCollector::collect();
    // The old state's small blocks are freed in the middle of the heap: give their pages back
    // rather than keep them for a state that may never need them.
    malloc_trim(0);
    if (state) state->create();
}

void FlxGame::update() {
    if (state != requestedState) switchStateNow();
    FlxG::updateInputs(FlxG::elapsed);
    if (state) state->tryUpdate(FlxG::elapsed);
    FlxG::cameras->update(FlxG::elapsed);
    FlxG::updateServices(FlxG::elapsed);
    // 1000 / rate ms per update, the remainder carried so no millisecond is lost or made up.
    int32_t thousandths = 1000 + tickRemainder_;
    ticks += thousandths / updateFramerate;
    tickRemainder_ = thousandths % updateFramerate;
}

void FlxGame::draw(bool present) {
    if (state) state->draw();
    screen_.clear();
    FlxG::cameras->render(screen_);
    {
        FlxCameraScope scope(&overlayCameras_);
        fpsCounter->set_text("FPS: " + std::to_string(fps_));
        overlays->draw();
    }
    // Overlays sit at zoom 1 over the whole game: their quads go straight onto the screen.
    screen_.append(overlayCamera_->drawList());
    overlayCamera_->drawList().clear();

    // Letterbox the game into the window, keeping its shape.
    int ww = FlxG::width, wh = FlxG::height;
    if (Window::current()) Window::current()->drawableSize(ww, wh);
    double k = std::min(double(ww) / FlxG::width, double(wh) / FlxG::height);
    int vw = int(FlxG::width * k), vh = int(FlxG::height * k);
    Renderer::get().renderToScreen((ww - vw) / 2, (wh - vh) / 2, vw, vh, FlxG::width, FlxG::height, screen_);
    if (present) Renderer::get().present();
    screen_.clear();
}

void FlxGame::focusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // With autoPause the game and its sounds stop while the window is in the background; the gain
    // resumes what the loss paused even if autoPause was turned off in between.
    if (FlxG::sound && focused)
        FlxG::sound->onFocus();
    else if (FlxG::sound && FlxG::autoPause)
        FlxG::sound->onFocusLost();
    if (!state) return;
    if (focused)
        state->onFocus();
    else
        state->onFocusLost();
}

void FlxGame::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) requestQuit(0);
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focusChanged(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && state) {
                state->onResize(e.window.data1, e.window.data2);
            }
        }
        FlxG::handleEvent(e);
    }
}

void FlxGame::step(double realElapsed) {
    rt::GameFrame::Step frame;
    bool fixed = FlxG::headless || FlxG::fixedTimestep;
    double step = fixed ? 1.0 / updateFramerate : std::min(realElapsed, FlxG::maxElapsed);
    FlxG::elapsed = step * FlxG::timeScale;
    update();
    draw();
    countFps(FlxG::headless ? step : realElapsed, 1);
}

void FlxGame::countFps(double seconds, int32_t framesDrawn) {
    fpsFrames_ += framesDrawn;
    fpsTimer_ += seconds;
    if (fpsTimer_ >= 1.0) {
        fps_ = fpsFrames_;
        fpsFrames_ = 0;
        fpsTimer_ -= 1.0;
    }
}

int FlxGame::run(int32_t frames) {
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    for (int32_t n = 0; !quit_ && (frames <= 0 || n < frames); ++n) {
        if (!FlxG::headless) pollEvents();
        if (quit_) break;
        uint64_t now = SDL_GetPerformanceCounter();
        double real = double(now - last) / double(freq);
        last = now;
        if (FlxG::headless) {
            step(real);
            continue;
        }
        if (!focused_ && FlxG::autoPause) {
            SDL_Delay(20);
            continue;
        }
        if (FlxG::fixedTimestep) {
            // Catch up in whole update steps, at most a few per frame.
            accumulator_ = std::min(accumulator_ + real, 5.0 / updateFramerate);
            double stepLen = 1.0 / updateFramerate;
            if (accumulator_ < stepLen) {
                SDL_Delay(uint32_t((stepLen - accumulator_) * 1000));
                countFps(real, 0); // the wait is part of the second the counter measures
                --n;
                continue;
            }
            while (accumulator_ >= stepLen) {
                accumulator_ -= stepLen;
                FlxG::elapsed = stepLen * FlxG::timeScale;
                update();
            }
            draw();
            countFps(real, 1);
        } else {
            step(real);
            // Hold the draw rate without vertical sync.
            double budget = 1.0 / drawFramerate;
            double spent = double(SDL_GetPerformanceCounter() - now) / double(freq);
            if (spent < budget) SDL_Delay(uint32_t((budget - spent) * 1000));
        }
    }
    return exitCode_;
}

RT_REFLECT(FlxGame, "FlxGame", "flixel.FlxGame") {
    b.field("state", &FlxGame::state)
        .field("ticks", &FlxGame::ticks)
        .field("overlays", &FlxGame::overlays)
        .property("currentFps", &FlxGame::get_currentFps)
        .method("focusChanged", &FlxGame::focusChanged);
}
