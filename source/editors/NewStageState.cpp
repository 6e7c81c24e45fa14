/*
 * Lets the user pick any number of stage files at once, then copies them into a folder named after
 * the stage and records its base stage in the list. The picker callback replaces epicFiles as a
 * whole, and writeCharacters walks that array, so the last pick alone decides what is copied.
 */
#include "source/editors/NewStageState.h"

#include "engine/scene/FlxText.h"
#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIInputText.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/NativeCallback.h"
#include "source/editors/ContentBatch.h"
#include "source/editors/ObjectListFile.h"
#include "source/editors/PathComponent.h"
#include "source/rules/LowerCase.h"

void NewStageState::create() {
    beginForm();
    epicFiles = rt::make<rt::Array>();
    rt::Ref<FlxText> names = pickedName(0);
    // Holds its own reference to the text line, since the local one ends with create. Two picks
    // show as "bg.png, bg.xml".
    StoreMany store = [names](ContentWizard& wizard, const std::vector<std::string>& paths) {
        auto chosen = rt::make<rt::Array>();
        std::string shown;
        for (const auto& path : paths) {
            chosen->push(rt::Value(path));
            shown += (shown.empty() ? "" : ", ") + PathComponent::fileName(path);
        }
        static_cast<NewStageState&>(wizard).epicFiles = chosen;
        names->set_text(shown);
    };
    // The callback copies store for the same reason: it runs after this method has returned.
    mainPngButton = rt::make<FlxButton>(
        pickerX, rowY(0), "Stage Files", weakCallback(*this, "pick", [store](NewStageState& w) {
            w.pickFiles("Pick the stage files", FileDialog::imagesAndAtlases, store);
        }));
    add(mainPngButton.get());
    nameText = field(0, "Stage name", "template");
    likeText = field(1, "Base stage", "stage");
    makeFinishAndCancel();
    add(cancelButton.get());
    add(finishButton.get());
    add(nameText.get());
    add(likeText.get());
    addMessageLine();
    ContentWizard::create();
}

namespace {
// A stage's files are read by what they are: images and atlases as the stage script loads them.
PickCheck::Kind kindOf(const std::string& file) {
    // Lower case first, so "BG.PNG" counts as a png. Endings not named here, such as .txt, are
    // taken as Any.
    const std::string lower = lowerCase(file);
    if (lower.ends_with(".png")) return PickCheck::Kind::Png;
    if (lower.ends_with(".xml")) return PickCheck::Kind::SparrowAtlas;
    if (lower.ends_with(".ogg")) return PickCheck::Kind::OggVorbis;
    return PickCheck::Kind::Any;
}
} // namespace

void NewStageState::writeCharacters() {
    std::string name = nameText->get_text();
    if (!PathComponent::valid(name)) throw rt::Error(PathComponent::refusal("The stage name", name));
    std::string target = std::string(folder) + name;
    ContentBatch batch;
    batch.folder(target);
    // With nothing picked the loop does not run, and the stage is registered with its folder
    // alone.
    for (const rt::Value& pick : epicFiles->items()) {
        std::string file = PathComponent::fileName(pick.toString());
        // The file keeps its own name in the target, so that name must itself be a valid path
        // component.
        if (!PathComponent::valid(file)) throw rt::Error(pick.toString() + ": names no file to copy");
        batch.copy(file, pick.toString(), target + "/" + file, kindOf(file));
    }
    ObjectListFile list = ObjectListFile::load(listPath);
    RT_LOG("parsed");
    // Has to come before set, after which the name would be found in any case.
    if (list.list->has(name)) batch.replaces("the entry " + name + " of " + list.path);
    list.list->set(name, rt::Value(likeText->get_text()));
    batch.list(list.path, list.text());
    commit(batch);
    RT_LOG("cool stuff");
}

// Makes the form's fields and its two overridden methods reachable by string name.
RT_REFLECT(NewStageState, "NewStageState", "NewStageState") {
    using T = NewStageState;
    b.parent<ContentWizard>()
        .ctor<>()
        .field("nameText", &T::nameText)
        .field("mainPngButton", &T::mainPngButton)
        .field("likeText", &T::likeText)
        .field("epicFiles", &T::epicFiles)
        .method("create", &T::create)
        .method("writeCharacters", &T::writeCharacters);
}
