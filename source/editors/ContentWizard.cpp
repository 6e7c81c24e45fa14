/*
 * Builds the shared parts of a form and runs the path from a Finish click back to the options
 * screen. finish calls the wizard's writeCharacters, and a writer that hands its batch to commit
 * gets either the write or an exception, which finish turns into the message line. Two plan
 * strings carry a refusal from one Finish to the next. left_, set by leave and destroy, makes
 * later clicks and late dialog answers do nothing.
 */
#include "source/editors/ContentWizard.h"

#include "engine/core/FlxG.h"
#include "engine/input/FlxMouse.h"
#include "engine/platform/FileDialog.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"
#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIButton.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/NativeCallback.h"
#include "source/core/StateByName.h"
#include "source/editors/ContentBatch.h"
#include "source/editors/PathComponent.h"
#include "source/rules/LoadingState.h"

// Must run before other parts are added: members are drawn in the order they were added, so a
// later background would cover them.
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
    // The text spans from 10 to FlxG::width - 310, ending 10 pixels short of the Cancel button.
    messageText = rt::make<FlxText>(10, FlxG::height - 110, FlxG::width - 320, "", 16);
    messageText->set_color(int32_t(0xFFFFFFFF));
    add(messageText.get());
}

void ContentWizard::label(int row, const std::string& text) {
    // The caption is 180 - 20 - 10 = 150 wide, which leaves a gap of 10 before the field; row 2,
    // for example, sits at y = 60 + 45 * 2 = 150.
    auto caption = rt::make<FlxText>(labelX, rowY(row), fieldX - labelX - 10, text, 14);
    add(caption.get());
}

rt::Ref<FlxUIInputText> ContentWizard::field(int row, const std::string& caption,
                                             const std::string& initial) {
    label(row, caption);
    return rt::make<FlxUIInputText>(fieldX, rowY(row), fieldWidth, initial);
}

rt::Ref<FlxText> ContentWizard::pickedName(int row) {
    auto name = rt::make<FlxText>(pickedX, rowY(row) + 2, FlxG::width - pickedX - 20, "", 14);
    add(name.get());
    return name;
}

void ContentWizard::pickFile(const std::string& title, const FileDialog::Filter& filter, Store store) {
    rt::Weak<ContentWizard> self(this);
    // The answer can come after the form is gone, so the callback holds a weak reference and tests
    // for a dead, destroyed or left wizard before it stores. An empty list is a cancel and leaves
    // the earlier pick in place.
    FileDialog::instance().openFile(title, filter, [self, store](const std::vector<std::string>& paths) {
        ContentWizard* wizard = self.get();
        if (!wizard || wizard->isDestroyed() || wizard->left_ || paths.empty()) return;
        store(*wizard, paths.front());
    });
}

void ContentWizard::pickFiles(const std::string& title, const FileDialog::Filter& filter, StoreMany store) {
    rt::Weak<ContentWizard> self(this);
    FileDialog::instance().openFiles(title, filter, [self, store](const std::vector<std::string>& paths) {
        ContentWizard* wizard = self.get();
        if (!wizard || wizard->isDestroyed() || wizard->left_ || paths.empty()) return;
        store(*wizard, paths);
    });
}

template <class Button>
rt::Ref<Button> ContentWizard::picker(int row, const std::string& label, const FileDialog::Filter& filter,
                                      Store store) {
    rt::Ref<FlxText> name = pickedName(row);
    Store showing = [store, name](ContentWizard& w, const std::string& path) {
        // Store runs first, so if it throws, the name on the form still shows the previous pick.
        store(w, path);
        name->set_text(PathComponent::fileName(path));
    };
    std::string title = "Pick " + label;
    return rt::make<Button>(pickerX, rowY(row), label,
                            weakCallback(*this, "pick", [title, filter, showing](ContentWizard& w) {
                                w.pickFile(title, filter, showing);
                            }));
}
// The template's body is in this source file, so other files can link only against the button
// types instantiated here; a new type needs its own line.
template rt::Ref<FlxButton> ContentWizard::picker<FlxButton>(int, const std::string&,
                                                             const FileDialog::Filter&, Store);
template rt::Ref<FlxUIButton> ContentWizard::picker<FlxUIButton>(int, const std::string&,
                                                                 const FileDialog::Filter&, Store);

void ContentWizard::commit(const ContentBatch& batch) {
    std::vector<std::string> replaced = batch.replaced();
    std::string plan = batch.plan();
    // On the first Finish askedPlan_ is empty and cannot match, because a batch that replaces
    // something has a plan that is not empty. The second Finish matches if the form is unchanged;
    // an edit in between gives another plan and asks again.
    bool confirmed = !replaced.empty() && plan == askedPlan_;
    if (!replaced.empty() && !confirmed) {
        refusedPlan_ = plan;
        constexpr size_t named = 4;
        std::string list;
        // With six replacements, the message names the first four and ends in " and 2 more".
        for (size_t i = 0; i < replaced.size() && i < named; ++i)
            list += (i ? ", " : "") + replaced[i];
        if (replaced.size() > named) list += " and " + std::to_string(replaced.size() - named) + " more";
        throw rt::Error("This would replace " + list +
                        ". Nothing is written: Finish again to replace, keeping each old file as .bak.");
    }
    // confirmed is false here only when replaced was empty, so a batch that merely rewrites a list
    // leaves no .bak.
    batch.commit(confirmed);
}

void ContentWizard::update(double elapsed) {
    MusicBeatState::update(elapsed);
}

void ContentWizard::destroy() {
    // Also set here for a wizard destroyed without passing through leave, so pending dialog
    // answers are dropped.
    left_ = true;
    MusicBeatState::destroy();
}

void ContentWizard::finish() {
    if (left_) return;
    // Only the Finish right after the one that asked confirms it: any other outcome between asks again.
    askedPlan_ = std::move(refusedPlan_);
    // A moved-from string may still hold text, so it is cleared explicitly; otherwise an old
    // refusal could confirm a later Finish.
    refusedPlan_.clear();
    try {
        writeCharacters();
    } catch (const std::exception& e) {
        // Whatever the writer meets (a refusal, a full disk, memory) ends here, on the form.
        RT_LOG(std::string("Finish: ") + e.what());
        // A form that never called addMessageLine has no message text, and then the failure is
        // only logged.
        if (messageText) messageText->set_text(e.what());
        return;
    }
    leave();
}

void ContentWizard::cancel() {
    if (!left_) leave();
}

void ContentWizard::leave() {
    // If no options state is found, left_ stays false and the form remains usable.
    if (auto options = StateByName::find("wizard", optionsScreen)) {
        // Set before the switch, so a click or dialog answer arriving while the next state loads
        // is ignored.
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
