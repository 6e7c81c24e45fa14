// The editors' widget panel on the null renderer: a frame of 40 widgets (four tabs' worth) beside
// a frame of an empty state, one typed character beside a frame without one, and a stepper click
// with its event.
//   build/<release dir>/bench/ui/ui_bench
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/ui/FlxUICheckBox.h"
#include "engine/ui/FlxUIInputText.h"
#include "engine/ui/FlxUINumericStepper.h"
#include "engine/ui/FlxUIState.h"
#include "engine/ui/FlxUITabMenu.h"
#include "runtime/Array.h"
#include "runtime/Record.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

// Mean milliseconds of one call over n calls.
double meanMs(int n, const std::function<void()>& body) {
    // Times the whole loop with two clock reads, so bodies far shorter than the clock's resolution
    // can still be measured.
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i)
        body();
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / n;
}

// The measured state. It keeps hold of one text field and one stepper outside the tab menu so that
// main can drive them directly.
class Panel : public FlxUIState {
  public:
    // Counts the calls to getEvent; main compares it before and after the clicks to show that
    // events really arrived.
    int events = 0;
    rt::Ref<FlxUIInputText> field;
    rt::Ref<FlxUINumericStepper> stepper;
    void getEvent(const std::string&, rt::Object*, rt::Value, rt::Value) override { ++events; }
    void create() override {
        FlxUIState::create();
        auto tabs = rt::make<rt::Array>();
        for (const char* name : {"Song", "Section", "Note", "Char"})
            tabs->items().push_back(
                rt::Value(rt::Record::of({{"name", std::string(name)}, {"label", std::string(name)}})));
        auto menu = rt::make<FlxUITabMenu>(rt::Value(), rt::Value(tabs), true);
        menu->resize(300, 400);
        // Uses the same four names as the tab records above, so each group has a tab of its own
        // name.
        for (const char* name : {"Song", "Section", "Note", "Char"}) {
            auto g = rt::make<FlxUI>();
            g->name = name;
            for (int i = 0; i < 10; ++i) {
                double y = 10 + 30 * i;
                rt::Ref<FlxBasic> widget;
                // Ten rows cycle through four kinds: three steppers, three check boxes, two text
                // fields and two buttons per tab, 40 over the four tabs.
                switch (i % 4) {
                case 0:
                    widget = rt::make<FlxUINumericStepper>(10, y, 1, 5, 0, 999, 0);
                    break;
                case 1:
                    widget = rt::make<FlxUICheckBox>(10, y, rt::Value(), rt::Value(), "Check box");
                    break;
                case 2:
                    widget = rt::make<FlxUIInputText>(10, y, 70, "text", 8);
                    break;
                default:
                    widget = rt::make<FlxUIButton>(10, y, "Button");
                    break;
                }
                g->add(widget.get());
            }
            menu->addGroup(g.get());
        }
        menu->setPosition(640, 20);
        menu->scrollFactor->set(0, 0);
        add(menu.get());
        field = rt::make<FlxUIInputText>(10, 600, 200, "", 8);
        add(field.get());
        // The limits are wide so that 5000 clicks with a step of 1, starting from 0, cannot reach
        // them and change what a click does.
        stepper = rt::make<FlxUINumericStepper>(300, 600, 1, 0, -1e9, 1e9, 0);
        add(stepper.get());
    }
};

// Hands a text event straight to the engine without going through SDL's queue. The zeroed struct
// already ends the one-letter string.
void typeOne() {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = 'a';
    FlxG::handleEvent(e);
}

} // namespace

int main() {
    // Has to come before the first FlxGame, since both games are meant to run without a window.
    FlxG::headless = true;
    const int frames = 3000;
    double empty = 0;
    {
        // The enclosing block releases this game before the panel's game is made, so the two never
        // exist together.
        auto game = rt::make<FlxGame>(1280, 720, rt::Value(rt::make<FlxState>()));
        game->step(1.0 / 60);
        empty = meanMs(frames, [&] { game->step(1.0 / 60); });
    }
    auto panel = rt::make<Panel>();
    auto game = rt::make<FlxGame>(1280, 720, rt::Value(panel));
    game->step(1.0 / 60);
    double full = meanMs(frames, [&] { game->step(1.0 / 60); });
    std::printf("frame, update and draw: empty state %.4f ms, panel of 40 widgets %.4f ms (%.1fx)\n", empty,
                full, full / empty);

    // Focus is given before the plain run, so the cost of a focused field is in both means and
    // drops out of typing - plain.
    panel->field->set_hasFocus(true);
    double plain = meanMs(500, [&] { game->step(1.0 / 60); });
    // The text is not cleared between passes, so the mean covers a growing string.
    double typing = meanMs(500, [&] {
        typeOne();
        game->step(1.0 / 60);
    });
    std::printf("one typed character: %.4f ms (a frame with it %.4f ms, without %.4f ms)\n", typing - plain,
                typing, plain);

    // Calling the button's handler directly leaves out mouse handling and the frame step, so only
    // the click's own work is timed.
    rt::Value plus = panel->stepper->group->memberAt<FlxButton>(2)->onClick;
    int before = panel->events;
    double click = meanMs(5000, [&] { rt::callValue(plus, {}); });
    std::printf("stepper click with its event: %.4f ms (%d events)\n", click, panel->events - before);
    return 0;
}
