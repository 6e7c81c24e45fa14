#include "source/editors/NewStageState.h"

#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIInputText.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/NativeCallback.h"
#include "source/editors/ContentBatch.h"
#include "source/editors/ObjectListFile.h"
#include "source/editors/PathComponent.h"

void NewStageState::create() {
    beginForm();
    epicFiles = rt::make<rt::Array>();
    mainPngButton =
        rt::make<FlxButton>(10, 10, "Stage Files", weakCallback(*this, "pick", [](NewStageState& w) {
                                w.pickFiles([](ContentWizard& wizard, const std::vector<std::string>& paths) {
                                    auto chosen = rt::make<rt::Array>();
                                    for (const auto& path : paths)
                                        chosen->push(rt::Value(path));
                                    static_cast<NewStageState&>(wizard).epicFiles = chosen;
                                });
                            }));
    add(mainPngButton.get());
    nameText = rt::make<FlxUIInputText>(100, 50, 70, "template");
    likeText = rt::make<FlxUIInputText>(100, 10, 70, "stage");
    makeFinishAndCancel();
    add(cancelButton.get());
    add(finishButton.get());
    add(nameText.get());
    add(likeText.get());
    addMessageLine();
    ContentWizard::create();
}

void NewStageState::writeCharacters() {
    std::string name = nameText->get_text();
    if (!PathComponent::valid(name)) throw rt::Error(PathComponent::refusal("The stage name", name));
    std::string target = std::string(folder) + name;
    ContentBatch batch;
    batch.folder(target);
    for (const rt::Value& pick : epicFiles->items()) {
        std::string file = PathComponent::fileName(pick.toString());
        if (!PathComponent::valid(file)) throw rt::Error(pick.toString() + ": names no file to copy");
        batch.copy(file, pick.toString(), target + "/" + file);
    }
    ObjectListFile list = ObjectListFile::load(listPath);
    RT_LOG("parsed");
    list.list->set(name, rt::Value(likeText->get_text()));
    batch.write(list.path, list.text());
    batch.commit();
    RT_LOG("cool stuff");
}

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
