#include "source/editors/NewSongState.h"

#include "engine/scene/FlxTypedGroup.h"
#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIButton.h"
#include "engine/ui/FlxUICheckBox.h"
#include "engine/ui/FlxUIInputText.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/editors/ContentBatch.h"
#include "source/editors/PathComponent.h"
#include "source/progress/DifficultyManager.h"
#include "source/progress/FreeplayList.h"
#include "source/rules/LowerCase.h"

namespace {
rt::Ref<FlxUIInputText> box(double y, const char* text) {
    return rt::make<FlxUIInputText>(100, y, 70, text);
}
rt::Ref<FlxUICheckBox> tick(double y, const char* label) {
    return rt::make<FlxUICheckBox>(100, y, rt::Value(), rt::Value(), label);
}
} // namespace

void NewSongState::create() {
    beginForm();
    RT_LOG("booga ooga");
    diffButtons = rt::make<FlxTypedGroup>();
    nameText = box(10, "bopeebo");
    p1Text = box(50, "bf");
    p2Text = box(90, "dad");
    gfText = box(130, "gf");
    RT_LOG("hmb");
    stageText = box(180, "stage");
    cutsceneText = box(220, "none");
    uiText = box(260, "normal");
    categoryText = box(290, "Base Game");
    RT_LOG("fiodjsj");
    isMoody = tick(340, "Girls Scared");
    RT_LOG("scloomb");
    isSpooky = tick(390, "Background Trail");
    RT_LOG("beemb");
    isHey = tick(440, "Do HEY! Poses");
    RT_LOG("mood");
    addDifficultyButtons();
    RT_LOG("line 107");
    instButton = picker<FlxUIButton>(190, 10, "Instruments", [](ContentWizard& w, const std::string& path) {
        static_cast<NewSongState&>(w).instPath = rt::Value(path);
    });
    voiceButton = picker<FlxUIButton>(190, 60, "Vocals", [](ContentWizard& w, const std::string& path) {
        static_cast<NewSongState&>(w).voicePath = rt::Value(path);
    });
    makeFinishAndCancel();
    for (auto* item : std::initializer_list<FlxBasic*>{
             isSpooky.get(), nameText.get(), p1Text.get(), p2Text.get(), gfText.get(), stageText.get(),
             cutsceneText.get(), categoryText.get(), uiText.get(), isMoody.get(), isHey.get(),
             diffButtons.get(), instButton.get(), voiceButton.get(), finishButton.get(), cancelButton.get()})
        add(item);
    addMessageLine();
    ContentWizard::create();
}

void NewSongState::addDifficultyButtons() {
    rt::Value table;
    try {
        table = JsonFile::readByBase(DifficultyManager::tablePath);
    } catch (const rt::Error& e) {
        RT_LOG(std::string("Song wizard: ") + e.what() + "; no chart buttons");
        return;
    }
    const rt::Array* entries = table.get("difficulties").asArray();
    if (!entries) return;
    for (int32_t i = 0; i < entries->length(); ++i) {
        std::string label = entries->at(i).get("name").toString() + " json";
        auto button =
            picker<FlxUIButton>(10, 10 + 50 * i, label, [i](ContentWizard& w, const std::string& path) {
                auto& files = *static_cast<NewSongState&>(w).coolDiffFiles;
                while (files.length() <= i)
                    files.push(rt::Value());
                files.set(i, rt::Value(path));
            });
        RT_LOG("before add");
        diffButtons->add(button.get());
    }
}

rt::Value NewSongState::stampedChart(const std::string& pick, const std::string& name) const {
    rt::Value root = JsonFile::parse(ContentBatch::readPick("chart", pick), pick);
    rt::Record* song = root.get("song").asRecord();
    if (!root.asRecord() || !song) throw rt::Error(pick + ": expected a chart with a \"song\" record");
    song->set("song", rt::Value(name));
    song->set("player1", rt::Value(p1Text->get_text()));
    song->set("player2", rt::Value(p2Text->get_text()));
    song->set("gf", rt::Value(gfText->get_text()));
    song->set("stage", rt::Value(stageText->get_text()));
    song->set("uiType", rt::Value(uiText->get_text()));
    song->set("cutsceneType", rt::Value(cutsceneText->get_text()));
    song->set("isMoody", rt::Value(isMoody->get_checked()));
    song->set("isSpooky", rt::Value(isSpooky->get_checked()));
    song->set("isHey", rt::Value(isHey->get_checked()));
    return root;
}

rt::Value NewSongState::listWithSong(const std::string& name) const {
    rt::Value list = FreeplayList::read();
    rt::Array* categories = list.asArray();
    if (!categories)
        throw rt::Error(std::string(FreeplayList::basePath) + ": expected a list of categories, got " +
                        (list.isNull() ? "no file" : list.typeName()));
    std::string wanted = categoryText->get_text();
    for (const rt::Value& category : categories->items()) {
        if (FreeplayList::categoryName(category) != wanted) continue;
        rt::Array* songs = category.get("songs").asArray();
        if (!songs)
            throw rt::Error(std::string(FreeplayList::basePath) + ": the category " + wanted +
                            " has no song list");
        songs->push(rt::Value(rt::Record::of({{"character", rt::Value(p2Text->get_text())},
                                              {"name", rt::Value(name)},
                                              {"week", rt::Value(0)}})));
        return list;
    }
    categories->push(rt::Value(rt::Record::of(
        {{"name", rt::Value(wanted)}, {"songs", rt::Value(rt::Array::of({rt::Value(name)}))}})));
    return list;
}

void NewSongState::writeCharacters() {
    std::string name = nameText->get_text();
    if (!PathComponent::valid(name)) throw rt::Error(PathComponent::refusal("The song name", name));
    std::string folder = std::string(dataFolder) + lowerCase(name);
    if (DifficultyManager::diffJson.isNull()) DifficultyManager::init();
    ContentBatch batch;
    batch.folder(folder);
    for (int32_t i = 0; i < coolDiffFiles->length(); ++i) {
        if (coolDiffFiles->at(i).isNull()) continue;
        std::string ending = DifficultyManager::getDiffEnding(i);
        if (!ending.empty() && !PathComponent::valid(ending.substr(1)))
            throw rt::Error(PathComponent::refusal("The difficulty name", ending.substr(1)) +
                            " Its chart is not written.");
        rt::Value chart = stampedChart(coolDiffFiles->at(i).toString(), name);
        batch.write(folder + "/" + lowerCase(name) + ending + ".json", CoolUtil::stringifyJson(chart));
    }
    if (!instPath.isNull() || !voicePath.isNull()) batch.folder(musicFolder);
    if (!instPath.isNull()) batch.copy("Instruments", instPath.toString(), musicFolder + name + "_Inst.ogg");
    if (!voicePath.isNull()) batch.copy("Vocals", voicePath.toString(), musicFolder + name + "_Voices.ogg");
    rt::Value list = listWithSong(name);
    batch.finally([list] { FreeplayList::write(list); });
    batch.commit();
}

RT_REFLECT(NewSongState, "NewSongState", "NewSongState") {
    using T = NewSongState;
    b.parent<ContentWizard>()
        .ctor<>()
        .field("nameText", &T::nameText)
        .field("diffButtons", &T::diffButtons)
        .field("instButton", &T::instButton)
        .field("voiceButton", &T::voiceButton)
        .field("coolDiffFiles", &T::coolDiffFiles)
        .field("instPath", &T::instPath)
        .field("voicePath", &T::voicePath)
        .field("p1Text", &T::p1Text)
        .field("p2Text", &T::p2Text)
        .field("gfText", &T::gfText)
        .field("isSpooky", &T::isSpooky)
        .field("stageText", &T::stageText)
        .field("cutsceneText", &T::cutsceneText)
        .field("uiText", &T::uiText)
        .field("isMoody", &T::isMoody)
        .field("isHey", &T::isHey)
        .field("categoryText", &T::categoryText)
        .method("create", &T::create)
        .method("writeCharacters", &T::writeCharacters);
}
