#include "source/editors/ContentWizard.h"

#include "engine/core/FlxG.h"
#include "engine/input/FlxMouse.h"
#include "engine/platform/FileDialog.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"
#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIButton.h"
#include "runtime/Log.h"
#include "source/core/NativeCallback.h"
#include "source/core/StateByName.h"
#include "source/rules/LoadingState.h"

void ContentWizard::beginForm() {
    if (FlxG::mouse) FlxG::mouse->set_visible(true);
    auto bg = rt::make<FlxSprite>(0, 0, rt::Value(background));
    add(bg.get());
}

void ContentWizard::makeFinishAndCancel() {
    finishButton = rt::make<FlxButton>(FlxG::width - 170, FlxG::height - 50, "Finish",
                                       weakCallback(*this, "finish", [](ContentWizard& w) { w.finish(); }));
    cancelButton = rt::make<FlxButton>(FlxG::width - 300, FlxG::height - 50, "Cancel",
                                       weakCallback(*this, "cancel", [](ContentWizard& w) { w.cancel(); }));
}

void ContentWizard::addMessageLine() {
    messageText = rt::make<FlxText>(10, FlxG::height - 100, FlxG::width - 320, "", 16);
    messageText->set_color(int32_t(0xFFFFFFFF));
    add(messageText.get());
}

void ContentWizard::pickFile(Store store) {
    rt::Weak<ContentWizard> self(this);
    FileDialog::instance().openFile("", [self, store](const std::vector<std::string>& paths) {
        ContentWizard* wizard = self.get();
        if (!wizard || wizard->isDestroyed() || wizard->left_ || paths.empty()) return;
        store(*wizard, paths.front());
    });
}

void ContentWizard::pickFiles(StoreMany store) {
    rt::Weak<ContentWizard> self(this);
    FileDialog::instance().openFiles("", [self, store](const std::vector<std::string>& paths) {
        ContentWizard* wizard = self.get();
        if (!wizard || wizard->isDestroyed() || wizard->left_ || paths.empty()) return;
        store(*wizard, paths);
    });
}

template <class Button>
rt::Ref<Button> ContentWizard::picker(double x, double y, const std::string& label, Store store) {
    return rt::make<Button>(x, y, label,
                            weakCallback(*this, "pick", [store](ContentWizard& w) { w.pickFile(store); }));
}
template rt::Ref<FlxButton> ContentWizard::picker<FlxButton>(double, double, const std::string&, Store);
template rt::Ref<FlxUIButton> ContentWizard::picker<FlxUIButton>(double, double, const std::string&, Store);

void ContentWizard::update(double elapsed) {
    MusicBeatState::update(elapsed);
}

void ContentWizard::destroy() {
    left_ = true;
    MusicBeatState::destroy();
}

void ContentWizard::finish() {
    if (left_) return;
    try {
        writeCharacters();
    } catch (const rt::Error& e) {
        RT_LOG(std::string("Finish: ") + e.what());
        if (messageText) messageText->set_text(e.what());
        return;
    }
    leave();
}

void ContentWizard::cancel() {
    if (!left_) leave();
}

void ContentWizard::leave() {
    if (auto options = StateByName::find("wizard", optionsScreen)) {
        left_ = true;
        LoadingState::loadAndSwitchState(options);
    }
}

RT_REFLECT(ContentWizard, "ContentWizard", "ContentWizard") {
    using T = ContentWizard;
    b.parent<MusicBeatState>()
        .field("finishButton", &T::finishButton)
        .field("cancelButton", &T::cancelButton)
        .field("messageText", &T::messageText)
        .method("writeCharacters", &T::writeCharacters)
        .method("update", &T::update)
        .method("finish", &T::finish)
        .method("cancel", &T::cancel);
}
