/*
 * Gathers a song's settings, one chart per difficulty and its audio, and writes them as one batch.
 * The index of a difficulty ties the parts together: it is the row of its button, its place in
 * diffButtons and its slot in coolDiffFiles, and it selects the file ending when the charts are
 * written. writeCharacters stamps the form's values into each picked chart, then adds the audio
 * and the free-play list, and calls commit only after its own checks have passed.
 */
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
// The two empty values leave the box and check mark graphics to the widget's defaults.
rt::Ref<FlxUICheckBox> tick(int row, const char* label) {
    return rt::make<FlxUICheckBox>(ContentWizard::labelX, ContentWizard::rowY(row), rt::Value(), rt::Value(),
                                   label);
}
} // namespace

void NewSongState::create() {
    beginForm();
    RT_LOG("booga ooga");
    // Has to exist before addDifficultyButtons, which adds its buttons to this group.
    diffButtons = rt::make<FlxTypedGroup>();
    nameText = field(0, "Song name", "bopeebo");
    p1Text = field(1, "Player", "bf");
    p2Text = field(2, "Opponent", "dad");
    gfText = field(3, "Girlfriend", "gf");
    RT_LOG("hmb");
    stageText = field(4, "Stage", "stage");
    cutsceneText = field(5, "Cutscene", "none");
    uiText = field(6, "Note skin", "normal");
    categoryText = field(7, "Free-play category", "Base Game");
    RT_LOG("fiodjsj");
    isMoody = tick(8, "Girls Scared");
    RT_LOG("scloomb");
    isSpooky = tick(9, "Background Trail");
    RT_LOG("beemb");
    isHey = tick(10, "Do HEY! Poses");
    RT_LOG("mood");
    // The audio buttons follow the chart buttons: with three difficulties they take rows 3 and 4,
    // and with none rows 0 and 1.
    int32_t row = addDifficultyButtons();
    RT_LOG("line 107");
    instButton = picker<FlxUIButton>(row, "Instruments", FileDialog::sounds,
                                     [](ContentWizard& w, const std::string& path) {
                                         static_cast<NewSongState&>(w).instPath = rt::Value(path);
                                     });
    voiceButton = picker<FlxUIButton>(row + 1, "Vocals", FileDialog::sounds,
                                      [](ContentWizard& w, const std::string& path) {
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

// A table that cannot be read, or that has no list of difficulties, gives 0 rows, so the rest of
// the form still opens.
int32_t NewSongState::addDifficultyButtons() {
    rt::Value table;
    try {
        table = JsonFile::readByBase(DifficultyManager::tablePath);
    } catch (const rt::Error& e) {
        RT_LOG(std::string("Song wizard: ") + e.what() + "; no chart buttons");
        return 0;
    }
    const rt::Array* entries = table.get("difficulties").asArray();
    if (!entries) return 0;
    for (int32_t i = 0; i < entries->length(); ++i) {
        std::string label = entries->at(i).get("name").toString() + " json";
        // The callback takes i by value, since it runs long after the loop has ended.
        auto button =
            picker<FlxUIButton>(i, label, FileDialog::charts, [i](ContentWizard& w, const std::string& path) {
                auto& files = *static_cast<NewSongState&>(w).coolDiffFiles;
                // Pads with nulls up to the slot: picking difficulty 2 first leaves null, null,
                // path. The array is therefore only as long as the highest difficulty picked, and
                // readers must check its length.
                while (files.length() <= i)
                    files.push(rt::Value());
                files.set(i, rt::Value(path));
            });
        RT_LOG("before add");
        diffButtons->add(button.get());
    }
    return entries->length();
}

// The record behind song belongs to root, so setting its fields changes the root that is returned.
// Fields not set here, such as the notes, keep the values of the picked file.
rt::Value NewSongState::stampedChart(const std::string& pick, const std::string& name) const {
    rt::Value root = JsonFile::parse(PickCheck::readWhole("chart", pick), pick);
    rt::Record* song = root.get("song").asRecord();
    // Both are tested, so a file whose top level is not a record ends in this message and not in a
    // write through a null pointer.
    if (!root.asRecord() || !song) throw rt::Error(pick + ": expected a chart with a \"song\" record");
    // The name goes in as typed; only the folder and chart file names are put in lower case.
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

// Changes a list freshly read from the file, so nothing is altered until the caller writes the
// result. Only the first category with exactly the wanted name is looked at, and the same song
// under another category does not count as listed.
rt::Value NewSongState::listWithSong(const std::string& name, bool& listed) const {
    rt::Value list = FreeplayList::read();
    rt::Array* categories = list.asArray();
    if (!categories)
        throw rt::Error(std::string(FreeplayList::basePath) + ": expected a list of categories, got " +
                        (list.isNull() ? "no file" : list.typeName()));
    std::string wanted = categoryText->get_text();
    listed = false;
    for (const rt::Value& category : categories->items()) {
        if (FreeplayList::categoryName(category) != wanted) continue;
        rt::Array* songs = category.get("songs").asArray();
        if (!songs)
            throw rt::Error(std::string(FreeplayList::basePath) + ": the category " + wanted +
                            " has no song list");
        // Rows come in more than one form, a bare name or a record, so each goes through
        // toSongRecord before its name is compared.
        for (const rt::Value& song : songs->items())
            if (FreeplayList::toSongRecord(song).get("name").toString() == name) listed = true;
        // A song that is there already keeps its one row: its files are what is replaced.
        if (!listed)
            songs->push(rt::Value(rt::Record::of({{"character", rt::Value(p2Text->get_text())},
                                                  {"name", rt::Value(name)},
                                                  {"week", rt::Value(0)}})));
        return list;
    }
    // A new category starts with the song as a bare name, without the character and week that a
    // row added to an existing category gets.
    categories->push(rt::Value(rt::Record::of(
        {{"name", rt::Value(wanted)}, {"songs", rt::Value(rt::Array::of({rt::Value(name)}))}})));
    return list;
}

// Takes the text from the button itself, so an error names what the user sees. Without a button
// for that index, as when the table could not be read, the label is built from the difficulty's
// name.
std::string NewSongState::chartLabel(int32_t difficulty) const {
    bool shown = difficulty >= 0 && size_t(difficulty) < diffButtons->members.size();
    auto* button = shown ? dynamic_cast<FlxButton*>(diffButtons->members[size_t(difficulty)]) : nullptr;
    return button ? button->get_text() : DifficultyManager::getDiffName(difficulty) + " json";
}

void NewSongState::writeCharacters() {
    std::string name = nameText->get_text();
    if (!PathComponent::valid(name)) throw rt::Error(PathComponent::refusal("The song name", name));
    // For "Bopeebo" the charts go to assets/data/bopeebo, while the audio below keeps the typed
    // case, as in Bopeebo_Inst.ogg.
    std::string folder = std::string(dataFolder) + lowerCase(name);
    // The endings and the default difficulty asked for below come from this table.
    if (DifficultyManager::diffJson.isNull()) DifficultyManager::init();
    ContentBatch batch;
    batch.folder(folder);
    for (int32_t i = 0; i < coolDiffFiles->length(); ++i) {
        if (coolDiffFiles->at(i).isNull()) continue;
        std::string ending = DifficultyManager::getDiffEnding(i);
        // The first character of an ending is its separator, so "-hard" is checked as "hard". The
        // empty test comes first because substr(1) throws on an empty string; an empty ending
        // gives plain bopeebo.json.
        if (!ending.empty() && !PathComponent::valid(ending.substr(1)))
            throw rt::Error(PathComponent::refusal("The difficulty name", ending.substr(1)) +
                            " Its chart is not written.");
        rt::Value chart = stampedChart(coolDiffFiles->at(i).toString(), name);
        batch.write(folder + "/" + lowerCase(name) + ending + ".json", CoolUtil::stringifyJson(chart));
    }
    // Free play falls back to the default difficulty's chart, and every song plays its instrumental.
    int32_t main = DifficultyManager::getDefaultDiff();
    // The length test guards at(), since the array may stop short of the default difficulty.
    bool mainPicked = main < coolDiffFiles->length() && !coolDiffFiles->at(main).isNull();
    if (!mainPicked || instPath.isNull())
        throw rt::Error("Pick the " + chartLabel(main) +
                        " chart and the Instruments before Finish: free play opens the song on them.");
    batch.folder(musicFolder);
    batch.copy("Instruments", instPath.toString(), musicFolder + name + "_Inst.ogg",
               PickCheck::Kind::OggVorbis);
    // Vocals are optional, unlike the instrumental.
    if (!voicePath.isNull())
        batch.copy("Vocals", voicePath.toString(), musicFolder + name + "_Voices.ogg",
                   PickCheck::Kind::OggVorbis);
    bool listed = false;
    rt::Value list = listWithSong(name, listed);
    // The batch is told of a replacement only when the chosen category already had the song.
    if (listed) batch.replaces("the free-play row of " + name);
    batch.list(JsonFile::fileOf(FreeplayList::basePath), CoolUtil::stringifyJson(list));
    commit(batch);
}

// Exposes the form's widgets and picked paths by string name, along with create and
// writeCharacters; the private helpers stay out.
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
