/*
 * Drives a running game from a script by building SDL events and handing them to
 * FlxG::handleEvent, then stepping fixed-length frames so the engine acts on them. begin has to
 * come first: it raises the flag that the game() guard checks and installs a blank game and the
 * scripted file dialog, and finish takes these away again. Plain press, release and move calls
 * just deliver an event, while the tap, click and type calls also step frames. The pointer
 * position, the pad's connected flag and the frame count are static and carry over from one call
 * to the next.
 */
#include "source/core/ScriptedRun.h"

#include "source/core/Bytes.h"
#include "source/core/GameFonts.h"
#include "source/core/Main.h"
#include "source/core/QTBAssets.h"
#include "source/core/StateByName.h"

#include "engine/app/Window.h"
#include "engine/core/FlxG.h"
#include "engine/core/FlxGame.h"
#include "engine/core/FlxSubState.h"
#include "engine/input/FlxGamepad.h"
#include "engine/input/FlxGamepadInputID.h"
#include "engine/input/FlxKey.h"
#include "engine/platform/ScriptedFileDialog.h"
#include "engine/render/BitmapData.h"
#include "engine/render/Renderer.h"
#include "engine/save/FlxSave.h"
#include "engine/scene/FlxCamera.h"
#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Record.h"
#include "script/CallDeadline.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

bool ScriptedRun::active = false;
rt::Ref<FlxGame> ScriptedRun::blank_;
rt::Ref<Main> ScriptedRun::main_;
// Counts the frames run through step(); the zero-length step in begin goes straight to the game
// and is not counted.
int32_t ScriptedRun::frame_ = 0;

namespace {

// The virtual pad's SDL instance id, far from any real device's.
constexpr SDL_JoystickID kPadId = 4000;
// Set once the pad's added event has been sent, so that a run sends it a single time.
bool padConnected = false;

// Guard and accessor in one: raises outside a run, then when there is no game, with the
// script-side call name in the message. Callers that ignore the result want just the check.
FlxGame& game(const char* call) {
    if (!ScriptedRun::active)
        throw rt::Error(std::string("Run.") + call + ": only a --script run drives the game");
    if (!FlxG::game) throw rt::Error(std::string("Run.") + call + ": the game is not running");
    return *FlxG::game;
}

// Pointer and key events come from the window, as real ones do (pad events carry a device instead).
void sendFromWindow(SDL_Event& e, uint32_t& windowID) {
    if (Window::current()) windowID = SDL_GetWindowID(Window::current()->sdl());
    FlxG::handleEvent(e);
}

// Inverts FlxKey::fromScancode by search. Where several scancodes give the same key code, the
// lowest-numbered one is used; a name with no code, or a code with no scancode, raises.
SDL_Scancode scancodeOf(const std::string& key) {
    int32_t code = FlxKey::fromString(key);
    if (code != FlxKey::NONE)
        for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
            if (FlxKey::fromScancode(SDL_Scancode(sc)) == code) return SDL_Scancode(sc);
    throw rt::Error("Run: no key named " + key);
}

// Sends the event without stepping, so a pressed key stays down over as many frames as the script
// steps before it releases it.
void key(const std::string& name, bool down) {
    game(down ? "press" : "release");
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = scancodeOf(name);
    sendFromWindow(e, e.key.windowID);
}

// A pad button as SDL reports it: a controller button, or an axis for triggers and stick directions.
void button(const std::string& name, bool down) {
    game(down ? "pressButton" : "releaseButton");
    int32_t id = FlxGamepadInputID::fromString(name);
    // Checked before the pad is connected, so a misspelt name sends no event at all.
    if (id < 0 || id >= FlxGamepadInputID::COUNT) throw rt::Error("Run: no gamepad button named " + name);
    SDL_Event e{};
    // The device has to be announced before an event carries its id. A release can be the first
    // use too, and then it connects the pad as well.
    if (!padConnected) {
        e.type = SDL_CONTROLLERDEVICEADDED;
        e.cdevice.which = kPadId;
        FlxG::handleEvent(e);
        padConnected = true;
    }
    // Controller buttons are tried first; the axis table below is reached only for an id that no
    // button maps to.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (FlxGamepad::inputIDOf(uint8_t(b)) == id) {
            e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            e.cbutton.which = kPadId;
            e.cbutton.button = uint8_t(b);
            FlxG::handleEvent(e);
            return;
        }
    using G = FlxGamepadInputID;
    struct AxisOf {
        int32_t id;
        SDL_GameControllerAxis axis;
        int16_t value;
    };
    // Full deflection for each direction. SDL sticks run from -32768 to 32767 with up and left
    // negative, and triggers from 0 to 32767.
    static const AxisOf axes[] = {
        {G::LEFT_TRIGGER, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767},
        {G::RIGHT_TRIGGER, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767},
        {G::LEFT_STICK_DIGITAL_UP, SDL_CONTROLLER_AXIS_LEFTY, -32768},
        {G::LEFT_STICK_DIGITAL_DOWN, SDL_CONTROLLER_AXIS_LEFTY, 32767},
        {G::LEFT_STICK_DIGITAL_LEFT, SDL_CONTROLLER_AXIS_LEFTX, -32768},
        {G::LEFT_STICK_DIGITAL_RIGHT, SDL_CONTROLLER_AXIS_LEFTX, 32767},
        {G::RIGHT_STICK_DIGITAL_UP, SDL_CONTROLLER_AXIS_RIGHTY, -32768},
        {G::RIGHT_STICK_DIGITAL_DOWN, SDL_CONTROLLER_AXIS_RIGHTY, 32767},
        {G::RIGHT_STICK_DIGITAL_LEFT, SDL_CONTROLLER_AXIS_RIGHTX, -32768},
        {G::RIGHT_STICK_DIGITAL_RIGHT, SDL_CONTROLLER_AXIS_RIGHTX, 32767},
    };
    for (auto& a : axes)
        if (a.id == id) {
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.which = kPadId;
            e.caxis.axis = uint8_t(a.axis);
            // Letting go sends 0, the rest position. Opposite directions share an axis: pressing
            // LEFT_STICK_DIGITAL_UP and then LEFT_STICK_DIGITAL_DOWN moves it from -32768 to
            // 32767, and releasing either one centres it.
            e.caxis.value = down ? a.value : 0;
            FlxG::handleEvent(e);
            return;
        }
}

uint8_t mouseButton(const std::string& name) {
    if (name == "left") return SDL_BUTTON_LEFT;
    if (name == "middle") return SDL_BUTTON_MIDDLE;
    if (name == "right") return SDL_BUTTON_RIGHT;
    throw rt::Error("Run: no mouse button named " + name + " (left, middle or right)");
}

// Game pixels map into the window letterboxed, as the engine draws them.
void toWindow(double gameX, double gameY, int32_t& x, int32_t& y) {
    // With no window these values stay, and game pixels pass through merely rounded.
    double scale = 1, offsetX = 0, offsetY = 0;
    if (Window::current()) {
        int w = 0, h = 0;
        Window::current()->size(w, h);
        // The smaller ratio fits the whole game in the window, and the space left over is split
        // into two equal bars. A 640 by 480 game in a 1280 by 720 window has ratios 2 and 1.5, so
        // scale is 1.5, offsetX is (1280 - 960) / 2 = 160 and offsetY is 0; game point (100, 100)
        // lands at (310, 150).
        scale = std::min(double(w) / FlxG::width, double(h) / FlxG::height);
        offsetX = (w - FlxG::width * scale) / 2;
        offsetY = (h - FlxG::height * scale) / 2;
    }
    x = int32_t(std::lround(gameX * scale + offsetX));
    y = int32_t(std::lround(gameY * scale + offsetY));
}

// The pointer in window pixels, written by moveMouse and read by sendMouseButton, since each SDL
// button event carries its own position.
int32_t mouseX = 0, mouseY = 0;

std::string encodePng(BitmapData& shot) {
    // The surface borrows the shot's pixels instead of copying them, so the shot has to outlive
    // it. Each row is width * 4 bytes, with no padding.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        shot.data(), shot.get_width(), shot.get_height(), 32, shot.get_width() * 4, SDL_PIXELFORMAT_ARGB8888);
    std::string bytes;
    // SDL has no growing memory stream: the buffer holds the raw pixels with room to spare, more
    // than a PNG of them ever takes.
    std::vector<char> buffer(size_t(shot.get_width()) * size_t(shot.get_height()) * 5 + 4096);
    SDL_RWops* rw = surface ? SDL_RWFromMem(buffer.data(), int(buffer.size())) : nullptr;
    // The 0 keeps the stream open after the save, because its position is read next as the length
    // of the PNG.
    bool ok = rw && IMG_SavePNG_RW(surface, rw, 0) == 0;
    if (ok) bytes.assign(buffer.data(), size_t(SDL_RWtell(rw)));
    if (rw) SDL_RWclose(rw);
    if (surface) SDL_FreeSurface(surface);
    // Raised only after the stream and the surface are released, so a failed encode leaks neither.
    if (!ok) throw rt::Error(std::string("Run.screenshot: cannot encode the PNG: ") + SDL_GetError());
    return bytes;
}

// A quick press: held for one frame, then let go for one.
template <class Hold> void tapWith(Hold hold) {
    // hold receives true for down and false for up. The frame stepped after letting go keeps two
    // taps in a row apart; without it the next press would come before any frame had seen the
    // release.
    hold(true);
    ScriptedRun::step(1);
    hold(false);
    ScriptedRun::step(1);
}

} // namespace

// Needs a game to be there already, begin's blank one or that of an earlier start, because the
// guard raises without one.
void ScriptedRun::start() {
    game("start");
    // The start's game object replaces the blank one; the old one goes first so the engine's
    // current game and state never point at a freed one.
    main_ = nullptr;
    blank_ = nullptr;
    main_ = rt::make<Main>();
    step(1);
}

void ScriptedRun::switchTo(const std::string& className) {
    game("switchTo");
    auto state = StateByName::make(className);
    if (!state) throw rt::Error("Run.switchTo: no state class " + className);
    FlxG::switchState(state);
    step(1);
}

void ScriptedRun::step(int32_t frames) {
    FlxGame& g = game("step");
    // The quit request is read before each frame, so a long step ends early once the game asks to
    // quit, and a count of zero or less steps nothing.
    for (int32_t i = 0; i < frames && !g.quitRequested(); ++i) {
        // Made anew for each frame and destroyed at its end, so its scope never spans two frames.
        script::CallDeadline::HostFrame frame;
        // The elapsed time is computed, not measured: at 60 frames a second each step is 1/60 s
        // however long it really takes.
        g.step(1.0 / g.updateFramerate);
        ++frame_;
    }
}

void ScriptedRun::wait(double seconds) {
    FlxGame& g = game("wait");
    // Rounds up to whole frames: at 60 frames a second, 0.5 s gives 30 and 0.51 s gives 30.6, so
    // 31. The small subtraction absorbs floating-point error, as a product of 30.0000000001 would
    // otherwise cost a 31st frame. Zero or negative seconds still step one.
    step(std::max(1, int32_t(std::ceil(seconds * g.updateFramerate - 1e-9))));
}

rt::Value ScriptedRun::get_state() {
    game("state");
    return rt::Value(FlxG::game->state);
}

rt::Value ScriptedRun::get_substate() {
    game("substate");
    // The innermost open substate: a substate may open one of its own.
    FlxState* s = FlxG::game->state.get();
    // Stays null when the state has no substate open. If the state opened B and B opened C, the
    // walk ends with C.
    FlxSubState* inner = nullptr;
    while (s && s->subState) {
        inner = s->subState.get();
        s = inner;
    }
    return rt::Value(inner);
}

int32_t ScriptedRun::get_frame() {
    return frame_;
}

void ScriptedRun::press(const std::string& name) {
    key(name, true);
}
void ScriptedRun::release(const std::string& name) {
    key(name, false);
}
void ScriptedRun::tap(const std::string& name) {
    tapWith([&](bool down) { key(name, down); });
}

void ScriptedRun::pressButton(const std::string& name) {
    button(name, true);
}
void ScriptedRun::releaseButton(const std::string& name) {
    button(name, false);
}
void ScriptedRun::tapButton(const std::string& name) {
    tapWith([&](bool down) { button(name, down); });
}

void ScriptedRun::moveMouse(double x, double y) {
    game("moveMouse");
    // World to game pixels through the default camera: scroll, then zoom about its centre.
    double screenX = x, screenY = y;
    if (FlxCamera* c = FlxG::camera) {
        // A zoom of 0 counts as 1, since multiplying by 0 would put every point on the camera's
        // centre.
        double zoom = c->get_zoom() == 0 ? 1 : c->get_zoom();
        // With a camera 640 wide at x 0, scroll 100 and zoom 2, world x 500 becomes (500 - 100 -
        // 320) * 2 + 320 = 480.
        screenX = (x - c->scroll->x - c->width / 2.0) * zoom + c->width / 2.0 + c->x;
        screenY = (y - c->scroll->y - c->height / 2.0) * zoom + c->height / 2.0 + c->y;
    }
    toWindow(screenX, screenY, mouseX, mouseY);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = mouseX;
    e.motion.y = mouseY;
    sendFromWindow(e, e.motion.windowID);
}

namespace {
// A button event at the mouse's place.
void sendMouseButton(uint32_t type, const std::string& name) {
    SDL_Event e{};
    e.type = type;
    e.button.button = mouseButton(name);
    e.button.x = mouseX;
    e.button.y = mouseY;
    sendFromWindow(e, e.button.windowID);
}
} // namespace

void ScriptedRun::mouseDown(const std::string& name) {
    game("mouseDown");
    sendMouseButton(SDL_MOUSEBUTTONDOWN, name);
}

void ScriptedRun::mouseUp(const std::string& name) {
    game("mouseUp");
    sendMouseButton(SDL_MOUSEBUTTONUP, name);
}

void ScriptedRun::click(double x, double y, const std::string& name) {
    // No frame is stepped between the move and the press, so both reach the engine ahead of the
    // same frame.
    moveMouse(x, y);
    tapWith([&](bool down) { down ? mouseDown(name) : mouseUp(name); });
}

void ScriptedRun::scroll(int32_t steps) {
    game("scroll");
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = steps;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    sendFromWindow(e, e.wheel.windowID);
}

void ScriptedRun::type(const std::string& text) {
    game("type");
    // An event holds a little text: longer text goes in pieces, never cutting a letter's bytes.
    constexpr size_t room = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    for (size_t at = 0; at < text.size();) {
        size_t n = std::min(room, text.size() - at);
        // A byte of the form 10xxxxxx continues a UTF-8 letter, so the piece shrinks while the
        // next one would begin with such a byte. With room for 31 bytes, a two-byte letter at
        // offsets 30 and 31 ends the piece at 30 bytes and opens the next. Keeping n at 1 or more
        // makes the loop advance even through malformed text.
        while (n < text.size() - at && n > 1 && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            --n;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        text.copy(e.text.text, n, at);
        sendFromWindow(e, e.text.windowID);
        at += n;
    }
    // A single step follows the last piece, so long text arrives whole before one frame. Empty
    // text sends no event but still steps.
    step(1);
}

namespace {
ScriptedFileDialog& scriptedDialog(const char* call) {
    game(call);
    // begin installs a ScriptedFileDialog, so the cast fails only if something has replaced it
    // since.
    auto* dialog = dynamic_cast<ScriptedFileDialog*>(&FileDialog::instance());
    if (!dialog)
        throw rt::Error(std::string("Run.") + call + ": the run's file dialog is not the scripted one");
    return *dialog;
}
} // namespace

void ScriptedRun::answerFileDialog(rt::Value paths) {
    ScriptedFileDialog& dialog = scriptedDialog("answerFileDialog");
    std::vector<std::string> answer;
    // Null queues an empty answer, just as an empty list does.
    if (!paths.isNull()) {
        auto* list = paths.asArray();
        if (!list)
            throw rt::Error(std::string("Run.answerFileDialog: expected a list of paths, got ") +
                            paths.typeName());
        for (const rt::Value& p : list->items())
            answer.push_back(p.toString());
    }
    dialog.script(std::move(answer));
}

rt::Value ScriptedRun::get_fileDialogRequests() {
    ScriptedFileDialog& dialog = scriptedDialog("fileDialogRequests");
    // Built afresh on each read, so a script that edits the list changes its own copy and not the
    // dialog's record.
    auto out = rt::make<rt::Array>();
    for (const auto& r : dialog.requests()) {
        const char* kind = r.kind == ScriptedFileDialog::Request::Open       ? "open"
                           : r.kind == ScriptedFileDialog::Request::OpenMany ? "openMany"
                                                                             : "save";
        out->items().push_back(rt::Value(rt::Record::of(
            {{"kind", std::string(kind)}, {"title", r.title}, {"suggestedName", r.suggestedName}})));
    }
    return rt::Value(out);
}

void ScriptedRun::screenshot(const std::string& path) {
    FlxGame& g = game("screenshot");
    if (Renderer::get().isHeadless()) throw rt::Error("Run.screenshot: a headless run has no screen to save");
    // Drawn anew and read back before present, because a presented back buffer need not keep its
    // picture. This draws without stepping, so the frame count does not move.
    g.draw(false);
    auto shot = Renderer::get().readPixels(nullptr);
    Renderer::get().present();
    if (!shot || shot->get_width() <= 0) throw rt::Error("Run.screenshot: the screen could not be read");
    // Encoding finishes before saveBytes is called, so a failure there writes no file.
    QTBAssets::saveBytes(path, Bytes(encodePng(*shot)));
}

void ScriptedRun::begin() {
    active = true;
    GameFonts::registerFamilies();
    // Dialogs answer from the script, in a window as well as headless.
    FileDialog::setInstance(std::make_unique<ScriptedFileDialog>());
    // A blank state under a stepped game, so FlxG.game and FlxG.state are there for the script.
    blank_ = rt::make<FlxGame>(0, 0, rt::Value(rt::make<FlxState>()));
    // Steps the game directly with no time passing, which leaves frame_ at 0 for the script.
    blank_->step(0);
}

void ScriptedRun::finish() {
    active = false;
    main_ = nullptr;
    blank_ = nullptr;
    // The next run has a new game, which has to be told of the pad again.
    padConnected = false;
    frame_ = 0;
    FileDialog::setInstance(nullptr);
}

// Binds the calls under the name scripts use. The braced values are defaults for trailing
// arguments: step() advances one frame, and click(x, y) uses the left button.
RT_REFLECT(ScriptedRun, "Run", "Run") {
    b.staticMethod("start", &ScriptedRun::start)
        .staticMethod("switchTo", &ScriptedRun::switchTo)
        .staticMethod("step", &ScriptedRun::step, {1})
        .staticMethod("wait", &ScriptedRun::wait)
        .staticProperty("state", &ScriptedRun::get_state)
        .staticProperty("substate", &ScriptedRun::get_substate)
        .staticProperty("frame", &ScriptedRun::get_frame)
        .staticProperty("save", [] { return FlxG::save; })
        .staticMethod("press", &ScriptedRun::press)
        .staticMethod("release", &ScriptedRun::release)
        .staticMethod("tap", &ScriptedRun::tap)
        .staticMethod("pressButton", &ScriptedRun::pressButton)
        .staticMethod("releaseButton", &ScriptedRun::releaseButton)
        .staticMethod("tapButton", &ScriptedRun::tapButton)
        .staticMethod("moveMouse", &ScriptedRun::moveMouse)
        .staticMethod("mouseDown", &ScriptedRun::mouseDown, {std::string("left")})
        .staticMethod("mouseUp", &ScriptedRun::mouseUp, {std::string("left")})
        .staticMethod("click", &ScriptedRun::click, {std::string("left")})
        .staticMethod("scroll", &ScriptedRun::scroll)
        .staticMethod("type", &ScriptedRun::type)
        .staticMethod("answerFileDialog", &ScriptedRun::answerFileDialog)
        .staticProperty("fileDialogRequests", &ScriptedRun::get_fileDialogRequests)
        .staticMethod("screenshot", &ScriptedRun::screenshot);
}
