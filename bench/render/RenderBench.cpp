// N animated, rotated, alpha-blended sprites from one atlas for 600 frames: our batched renderer
// against SDL2's own SDL_Renderer drawing the same scene in the same run.
//   xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/bench/render/render_bench [sprites...]
//   build/<dir>/bench/render/render_bench --cpu-only [sprites...]   (no display: the CPU column alone)
#include "engine/app/Window.h"
#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each timed run covers 600 steps of 1/60 s, so ten seconds of scene time however fast the frames
// are drawn.
constexpr int kFrames = 600;
constexpr int kCell = 32;
constexpr int kCells = 8;

// Paints an opaque 24 by 24 square into each 32 by 32 cell and leaves a 4 pixel border at the fill
// value 0. Both renderers take their pixels from here, so they draw the same image.
rt::Ref<BitmapData> makeSheet() {
    auto sheet = rt::make<BitmapData>(kCell * kCells, kCell, true, 0);
    for (int f = 0; f < kCells; ++f)
        for (int y = 4; y < kCell - 4; ++y)
            for (int x = 4; x < kCell - 4; ++x) {
                // The channels have to stay within 0 to 255, as they are shifted together without
                // masking. The last cell has r = 40 + 7 * 25 = 215 and g = 255 - 7 * 20 = 115, and
                // b reaches 27 * 8 = 216.
                uint32_t r = uint32_t(40 + f * 25), g = uint32_t(255 - f * 20), b = uint32_t(x * 8);
                sheet->setPixel32(f * kCell + x, y, int32_t(0xFF000000u | (r << 16) | (g << 8) | b));
            }
    return sheet;
}

// Describes the sheet as one named rectangle per cell: cell 3 becomes spin0003 at x = 96. The
// shared start "spin" is what BenchState registers its animation by. The literal 000 gives four
// digits only while kCells is at most 10.
std::string sheetXml() {
    std::ostringstream xml;
    xml << "<TextureAtlas>";
    for (int f = 0; f < kCells; ++f)
        xml << "<SubTexture name=\"spin000" << f << "\" x=\"" << f * kCell << "\" y=\"0\" width=\"" << kCell
            << "\" height=\"" << kCell << "\"/>";
    xml << "</TextureAtlas>";
    return xml.str();
}

// Same positions, speeds and alphas for both renderers.
struct Spec {
    double x, y, spin, alpha, rate;
};
// The seed is fixed and local, so every call with the same n returns the same list. That is how
// separate runs get an identical scene.
std::vector<Spec> specs(int n) {
    std::vector<Spec> out;
    uint32_t seed = 12345;
    // The unsigned product wraps modulo 2^32, and dividing by 2^32 gives a value from 0 up to but
    // not including 1.
    auto rnd = [&] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
    // Braced initialisers are evaluated left to right, so the order of the rnd calls is fixed. The
    // position limits are 1280 - 32 and 720 - 32, which keeps an unrotated cell inside the window.
    // Spin runs from -180 to 180, alpha from 0.3 to 1 and the rate from 8 to 24 frames per second.
    for (int i = 0; i < n; ++i)
        out.push_back({rnd() * 1248, rnd() * 688, rnd() * 360 - 180, 0.3 + rnd() * 0.7, 8 + rnd() * 16});
    return out;
}

// Builds the scene from specs and leaves all movement to the engine: the looped animation and
// angularVelocity stand for what sdlRenderer advances by hand.
class BenchState : public FlxState {
  public:
    explicit BenchState(int n) : n_(n) {}
    void create() override {
        auto frames = FlxAtlasFrames::fromSparrow(rt::Value(makeSheet()), sheetXml());
        for (auto& s : specs(n_)) {
            auto sp = rt::make<FlxSprite>(s.x, s.y);
            sp->set_frames(frames.get());
            sp->animation->addByPrefix("spin", "spin", s.rate, true, false, false);
            sp->animation->play("spin", false, false, 0);
            sp->angularVelocity = s.spin;
            sp->set_alpha(s.alpha);
            add(sp.get());
        }
    }

  private:
    int n_;
};

// The engine's own work per frame (update, animation, quads and batches) with the null renderer.
double oursCpu(int n) {
    // Set before the game is made and put back at the end, because main calls ours, which needs a
    // real window, after this in its next round.
    FlxG::headless = true;
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(new BenchState(n)));
    // One step before the clock starts, so that one-time work done in the first frame is not
    // counted.
    game->step(1.0 / 60);
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        game->step(1.0 / 60);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Dropped after the time is taken, so teardown is not measured, and while headless is still
    // set.
    game = nullptr;
    FlxG::headless = false;
    return ms / kFrames;
}

double ours(int n) {
    WindowAttributes a;
    a.title = "render bench: engine";
    Window window(a);
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(new BenchState(n)));
    // The SDL scene draws no counter, so this one is hidden to keep the two scenes equal.
    game->fpsCounter->visible = false;
    game->step(1.0 / 60);
    // Waits until the warm-up frame's GL commands are complete; otherwise their cost would fall
    // into the timed part.
    glFinish();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        game->step(1.0 / 60);
    // Counts the drawing still queued after the last step; without it the clock could stop before
    // that work is done.
    glFinish();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    game = nullptr;
    return ms / kFrames;
}

double sdlRenderer(int n) {
    SDL_Window* w = SDL_CreateWindow("render bench: SDL_Renderer", SDL_WINDOWPOS_UNDEFINED,
                                     SDL_WINDOWPOS_UNDEFINED, 1280, 720, SDL_WINDOW_SHOWN);
    // No vsync flag is requested here, so the frame time is not tied to the display rate by this
    // call.
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        std::fprintf(stderr, "SDL_Renderer: %s\n", SDL_GetError());
        std::exit(1);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    // main calls this function three times for each sprite count; the static flag prints the back
    // end once.
    static bool said = false;
    if (!said) std::printf("SDL_Renderer back end: %s\n", info.name);
    said = true;
    auto sheet = makeSheet();
    SDL_Texture* tex =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kCell * kCells, kCell);
    // The pitch is in bytes: 256 pixels of 4 bytes make 1024 per row.
    SDL_UpdateTexture(tex, nullptr, sheet->data(), kCell * kCells * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // The per-sprite state that the engine would keep itself: the shared spec plus the current
    // angle, frame time and cell.
    struct Live {
        Spec s;
        double angle = 0, timer = 0;
        int frame = 0;
    };
    std::vector<Live> live;
    for (auto& s : specs(n))
        live.push_back({s});
    auto frame = [&] {
        const double dt = 1.0 / 60;
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (auto& l : live) {
            l.angle += l.s.spin * dt;
            // The same timing rule as FlxAnimation::update: step while more than one period has
            // gathered and carry the rest over. At rate 24 the period is 0.0417 s, so the third
            // frame (0.05 s) advances one cell and leaves 0.0083 s.
            l.timer += dt;
            while (l.timer > 1.0 / l.s.rate)
                l.timer -= 1.0 / l.s.rate, l.frame = (l.frame + 1) % kCells;
            SDL_Rect src{l.frame * kCell, 0, kCell, kCell};
            SDL_FRect dst{float(l.s.x), float(l.s.y), kCell, kCell};
            // The alpha belongs to the texture and not to the draw call, so it has to be set
            // before each copy. An alpha of 0.3 becomes 76.
            SDL_SetTextureAlphaMod(tex, Uint8(l.s.alpha * 255));
            SDL_RenderCopyExF(r, tex, &src, &dst, l.angle, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
    };
    // Reading one pixel back makes the renderer carry out its pending drawing first, which does
    // the job glFinish does in ours.
    auto sync = [&] {
        Uint32 px;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
    };
    frame();
    sync();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
        frame();
    sync();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // The texture goes first, as destroying the renderer would free it too, and the window goes
    // last.
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    return ms / kFrames;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    bool cpuOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--cpu-only")
            cpuOnly = true;
        else
            counts.push_back(std::atoi(argv[i]));
    }
    // Arguments other than the flag go through atoi, so text that is not a number counts as 0
    // sprites; these defaults apply only when no count was given.
    if (counts.empty()) counts = {5000, 20000};
    // Returns before SDL_Init, so this path needs no display.
    if (cpuOnly) {
        std::printf("%-8s %18s\n", "sprites", "ours CPU-only ms");
        for (int n : counts) {
            double c = 1e300;
            for (int r = 0; r < 3; ++r)
                c = std::min(c, oursCpu(n));
            std::printf("%-8d %18.3f\n", n, c);
        }
        return 0;
    }
    SDL_Init(SDL_INIT_VIDEO);
    std::printf("%-8s %12s %16s %8s %18s\n", "sprites", "ours ms", "SDL_Renderer ms", "ratio",
                "ours CPU-only ms");
    // Best of three alternating runs each: the machine may be busy with other work.
    for (int n : counts) {
        // The start value is larger than any real time, so the first run always replaces it.
        double a = 1e300, b = 1e300, c = 1e300;
        for (int r = 0; r < 3; ++r) {
            a = std::min(a, ours(n));
            b = std::min(b, sdlRenderer(n));
            c = std::min(c, oursCpu(n));
        }
        // A ratio below 1 means the engine was faster: 2 ms against 4 ms prints 0.500.
        std::printf("%-8d %12.3f %16.3f %8.3f %18.3f\n", n, a, b, a / b, c);
    }
    SDL_Quit();
    return 0;
}
