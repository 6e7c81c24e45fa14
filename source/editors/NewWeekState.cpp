/*
 * Builds the week form and appends one week, with its image and atlas, to the existing week list.
 * Picks are kept in the static epicFiles, and the songs come from SelectSongsState::selectedSongs,
 * which the song picker fills; create and selectSongs start each of them afresh. writeCharacters
 * checks the picks and the list's version, names the art after the number of weeks, lets
 * appendWeek change the list in memory and commits everything as one batch.
 */
#include "source/editors/NewWeekState.h"

#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIButton.h"
#include "engine/ui/FlxUIInputText.h"
#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/NativeCallback.h"
#include "source/editors/ContentBatch.h"
#include "source/editors/SelectSongsState.h"
#include "source/progress/WeekList.h"

// Static, so one record serves all instances of the form. Both slots hold the unpicked marker and
// not null, and picked turns that marker into an empty string.
rt::Ref<rt::Record> NewWeekState::epicFiles =
    rt::Record::of({{"png", rt::Value(NewWeekState::unpicked)}, {"xml", rt::Value(NewWeekState::unpicked)}});

void NewWeekState::create() {
    beginForm();
    // Drops the picks of an earlier form, which would otherwise still be in the static record.
    epicFiles = rt::Record::of({{"png", rt::Value(unpicked)}, {"xml", rt::Value(unpicked)}});
    nameText = field(0, "Week name", "daddy dearest");
    likeText = field(1, "Title animation", "WEEK1 select");
    dadText = field(2, "Opponent", "dad");
    bfText = field(3, "Player", "bf");
    gfText = field(4, "Girlfriend", "gf");
    mainPngButton =
        picker<FlxUIButton>(0, "Week Png", FileDialog::images, [](ContentWizard&, const std::string& path) {
            epicFiles->set("png", rt::Value(path));
        });
    mainXmlButton =
        picker<FlxUIButton>(1, "Week Xml", FileDialog::atlases, [](ContentWizard&, const std::string& path) {
            epicFiles->set("xml", rt::Value(path));
            RT_LOG(rt::Value(epicFiles).toString());
        });
    selectSongsButton =
        rt::make<FlxButton>(pickerX, rowY(2), "Select Songs",
                            weakCallback(*this, "selectSongs", [](NewWeekState& w) { w.selectSongs(); }));
    makeFinishAndCancel();
    for (auto* item :
         std::initializer_list<FlxBasic*>{mainPngButton.get(), mainXmlButton.get(), nameText.get(),
                                          likeText.get(), selectSongsButton.get(), dadText.get(),
                                          bfText.get(), gfText.get(), finishButton.get(), cancelButton.get()})
        add(item);
    addMessageLine();
    ContentWizard::create();
}

// Opening the picker starts a new, empty selection, so songs chosen earlier are dropped even if
// nothing is chosen this time.
void NewWeekState::selectSongs() {
    SelectSongsState::selectedSongs = rt::make<rt::Array>();
    auto picker = rt::make<SelectSongsState>();
    openSubState(picker.get());
}

// Callers test for an empty string and need not know the marker.
std::string NewWeekState::picked(const char* slot) {
    std::string path = epicFiles->get(slot).toString();
    return path == unpicked ? std::string() : path;
}

// Expects a list whose version the caller has already accepted: whatever is not the record layout
// is handled as parallel lists. The change is made in place in the list passed in.
void NewWeekState::appendWeek(rt::Value& list) const {
    std::string where = WeekList::writePath();
    int32_t version = WeekList::version(list);
    // Copied into an array of its own, so the list does not share the static selection.
    auto selected = rt::make<rt::Array>();
    for (const rt::Value& song : SelectSongsState::selectedSongs->items())
        selected->push(song);
    if (version == WeekList::recordLayout) {
        rt::Array* weeks = list.get("weeks").asArray();
        if (!weeks) throw rt::Error(where + ": expected a list of weeks in \"weeks\"");
        weeks->push(rt::Value(rt::Record::of({{"songs", rt::Value(selected)},
                                              {"bf", rt::Value(bfText->get_text())},
                                              {"gf", rt::Value(gfText->get_text())},
                                              {"dad", rt::Value(dadText->get_text())},
                                              {"name", rt::Value(nameText->get_text())},
                                              {"animation", rt::Value(likeText->get_text())}})));
        return;
    }
    rt::Array* songs = list.get("songs").asArray();
    rt::Array* names = list.get("weekNames").asArray();
    rt::Array* characters = list.get("characters").asArray();
    // All three lists are checked before the first push, so a list with one missing is not left
    // half extended.
    if (!songs || !names || !characters)
        throw rt::Error(where + ": expected the lists \"songs\", \"weekNames\" and \"characters\"");
    // In this layout the title animation comes first and the songs follow: "WEEK1 select" with two
    // songs gives a row of three.
    auto week = rt::Array::of({rt::Value(likeText->get_text())});
    for (const rt::Value& song : selected->items())
        week->push(song);
    // A week is one index across the three lists, so each must get exactly one entry here or later
    // weeks would be matched with the wrong names and characters.
    songs->push(rt::Value(week));
    names->push(rt::Value(nameText->get_text()));
    // The order is fixed by position: opponent, player, girlfriend.
    characters->push(rt::Value(rt::Array::of(
        {rt::Value(dadText->get_text()), rt::Value(bfText->get_text()), rt::Value(gfText->get_text())})));
}

void NewWeekState::writeCharacters() {
    if (picked("png").empty() || picked("xml").empty())
        throw rt::Error("Pick the Week Png and the Week Xml before Finish.");
    rt::Value list = WeekList::read();
    if (list.isNull()) throw rt::Error(WeekList::writePath() + ": there is no week list to add the week to");
    int32_t version = WeekList::version(list);
    // Refused here because appendWeek would treat an unknown version as parallel lists.
    if (version != WeekList::parallelLayout && version != WeekList::recordLayout)
        throw rt::Error(WeekList::writePath() + ": unknown week list version " +
                        list.get("version").toString() + "; nothing written");
    RT_LOG("Pog");
    RT_LOG(picked("png"));
    // Counted before appendWeek adds the new one: a list of 7 weeks, numbered from 0, gives week7
    // for the art.
    std::string week = std::string(artFolder) + "/week" + std::to_string(WeekList::count(list));
    ContentBatch batch;
    batch.folder(artFolder);
    batch.copy("Week Png", picked("png"), week + ".png", PickCheck::Kind::Png);
    RT_LOG("ehh");
    batch.copy("Week Xml", picked("xml"), week + ".xml", PickCheck::Kind::SparrowAtlas);
    RT_LOG("parsed");
    // Must run before the list is turned into text on the next line, or the file would be written
    // without the week.
    appendWeek(list);
    batch.list(WeekList::writePath(), CoolUtil::stringifyJson(list));
    commit(batch);
    RT_LOG("cool stuff");
}

// epicFiles is registered as a static field, matching its declaration; the others belong to each
// form.
RT_REFLECT(NewWeekState, "NewWeekState", "NewWeekState") {
    using T = NewWeekState;
    b.parent<ContentWizard>()
        .ctor<>()
        .staticField("epicFiles", &T::epicFiles)
        .field("likeText", &T::likeText)
        .field("nameText", &T::nameText)
        .field("dadText", &T::dadText)
        .field("bfText", &T::bfText)
        .field("gfText", &T::gfText)
        .field("mainPngButton", &T::mainPngButton)
        .field("mainXmlButton", &T::mainXmlButton)
        .field("selectSongsButton", &T::selectSongsButton)
        .method("create", &T::create)
        .method("writeCharacters", &T::writeCharacters);
}
