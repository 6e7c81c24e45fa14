/*
 * Builds a form whose file buttons store paths by slot name in epicFiles, and turns those paths
 * and the text fields into a character folder and a list entry. create must run first, since it
 * makes the record and the widgets the other methods read. writeCharacters checks the input,
 * gathers the copies and the changed list in one ContentBatch and hands that to commit last, so a
 * throw from its own checks leaves before anything is committed.
 */
#include "source/editors/NewCharacterState.h"

#include "engine/ui/FlxButton.h"
#include "engine/ui/FlxUIInputText.h"
#include "engine/ui/FlxUINumericStepper.h"
#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/editors/ContentBatch.h"
#include "source/editors/ObjectListFile.h"
#include "source/editors/PathComponent.h"
#include "source/play/CharacterList.h"

#include <cmath>

// The callback keeps the slot pointer and not a copy of the text, so slot must be a string that
// outlives the form, as the literals in create do. The cast relies on being handed the wizard that
// made the button.
rt::Ref<FlxButton> NewCharacterState::slotPicker(int row, const std::string& label, const char* slot,
                                                 const FileDialog::Filter& filter) {
    return picker<FlxButton>(row, label, filter, [slot](ContentWizard& w, const std::string& path) {
        static_cast<NewCharacterState&>(w).epicFiles->set(slot, rt::Value(path));
    });
}

// Steps by 1 from 0 to 49 with no decimals; value is only the starting number.
rt::Ref<FlxUINumericStepper> NewCharacterState::iconStepper(int row, const std::string& caption,
                                                            double value) {
    label(row, caption);
    return rt::make<FlxUINumericStepper>(fieldX, rowY(row), 1, value, 0, 49, 0);
}

void NewCharacterState::create() {
    beginForm();
    epicFiles = rt::make<rt::Record>();
    // Each slot starts as null, which picked reads as not chosen. A slot name used by a button
    // below has to match one in slots and the one writeCharacters asks for.
    for (const char* slot : slots)
        epicFiles->set(slot, rt::Value());
    mainPngButton = slotPicker(0, "char.png", "charpng", FileDialog::images);
    mainXmlButton = slotPicker(1, "char.xml/txt", "charxml", FileDialog::atlases);
    deadPngButton = slotPicker(2, "dead.png", "deadpng", FileDialog::images);
    deadXmlButton = slotPicker(3, "dead.xml", "deadxml", FileDialog::atlases);
    crazyPngButton = slotPicker(4, "crazy.png", "crazypng", FileDialog::images);
    crazyXmlButton = slotPicker(5, "crazy.xml", "crazyxml", FileDialog::atlases);
    iconButton = slotPicker(6, "icons", "icons", FileDialog::images);
    // Row numbers start again at 0 because the fields stand in a column of their own beside the
    // file buttons.
    nameText = field(0, "Character name", "template");
    likeText = field(1, "Behaves like", "bf");
    iconAlive = iconStepper(2, "Alive icon", 0);
    iconDead = iconStepper(3, "Dead icon", 1);
    iconPoison = iconStepper(4, "Poison icon", 24);
    colorsText = field(5, "Colours", "#FFFFFF,#FFFFFF");
    makeFinishAndCancel();

    for (auto* item : std::initializer_list<FlxBasic*>{
             nameText.get(), likeText.get(), iconAlive.get(), iconDead.get(), iconPoison.get(),
             mainPngButton.get(), iconButton.get(), colorsText.get(), mainXmlButton.get(),
             crazyXmlButton.get(), deadXmlButton.get(), deadPngButton.get(), finishButton.get(),
             cancelButton.get(), crazyPngButton.get()})
        add(item);
    addMessageLine();
    ContentWizard::create();
}

// writeCharacters also reads the atlas format off this name, so "Boo.XML" is checked as a Sparrow
// atlas and "boo.txt" as a Packer one.
std::string NewCharacterState::mainAtlasName(const std::string& pick) {
    return PathComponent::endsInXml(pick) ? "char.xml" : "char.txt";
}

// Turns a null slot into an empty string, so callers need only one test for a file that was not
// picked.
std::string NewCharacterState::picked(const char* slot) const {
    rt::Value path = epicFiles->get(slot);
    return path.isNull() ? std::string() : path.toString();
}

// The icons are stored by position: alive, dead, poison. An untouched form gives 0, 1, 24.
rt::Value NewCharacterState::entry() const {
    auto icons = rt::make<rt::Array>();
    for (auto* stepper : {iconAlive.get(), iconDead.get(), iconPoison.get()})
        icons->push(rt::Value(int32_t(std::trunc(stepper->get_value()))));
    auto colors = rt::make<rt::Array>();
    std::string text = colorsText->get_text();
    // Splits at commas without trimming: "#FFFFFF,#000000" gives two entries, "a, b" keeps the
    // space before b, and empty text or a trailing comma gives an empty entry. For the last piece
    // comma is npos, and substr cuts the oversized length at the end of the text.
    for (size_t from = 0;;) {
        size_t comma = text.find(',', from);
        colors->push(rt::Value(text.substr(from, comma - from)));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return rt::Value(rt::Record::of({{"like", rt::Value(likeText->get_text())},
                                     {"icons", rt::Value(icons)},
                                     {"colors", rt::Value(colors)}}));
}

void NewCharacterState::writeCharacters() {
    std::string name = nameText->get_text();
    if (!PathComponent::valid(name)) throw rt::Error(PathComponent::refusal("The character name", name));
    if (picked("charpng").empty() || picked("charxml").empty())
        throw rt::Error("Pick char.png and char.xml/txt before Finish.");
    // The two sides differ exactly when one file of the pair is picked and the other is not.
    for (const char* sheet : {"dead", "crazy"})
        if (picked((std::string(sheet) + "png").c_str()).empty() !=
            picked((std::string(sheet) + "xml").c_str()).empty())
            throw rt::Error(std::string("Pick both ") + sheet + ".png and " + sheet + ".xml, or neither.");
    ObjectListFile list = ObjectListFile::loadByBase(CharacterList::listBase);
    std::string like = likeText->get_text();
    // The new character runs the behaviour of the one it is like: that one must be listed.
    if (!list.list->has(like))
        throw rt::Error("Behaves like: \"" + like + "\" is not a character of " + list.path + ".");

    std::string target = std::string(folder) + name;
    using Kind = PickCheck::Kind;
    ContentBatch batch;
    batch.folder(target);
    RT_LOG(picked("charpng"));
    RT_LOG("hello");
    batch.copy("char.png", picked("charpng"), target + "/char.png", Kind::Png);
    // Named from the picked file's ending, since the picker takes both atlas formats for the main
    // sheet only to be told apart here.
    std::string atlas = mainAtlasName(picked("charxml"));
    batch.copy("char.xml/txt", picked("charxml"), target + "/" + atlas,
               atlas == "char.xml" ? Kind::SparrowAtlas : Kind::PackerAtlas);
    for (const char* sheet : {"dead", "crazy"}) {
        std::string png = std::string(sheet) + "png", xml = std::string(sheet) + "xml";
        // Testing the png alone is enough: the pair check above has already refused a png without
        // its xml and the reverse.
        if (picked(png.c_str()).empty()) continue;
        batch.copy(std::string(sheet) + ".png", picked(png.c_str()), target + "/" + sheet + ".png",
                   Kind::Png);
        batch.copy(std::string(sheet) + ".xml", picked(xml.c_str()), target + "/" + sheet + ".xml",
                   Kind::SparrowAtlas);
    }
    if (!picked("icons").empty()) batch.copy("icons", picked("icons"), target + "/icons.png", Kind::Png);
    RT_LOG("hello");
    RT_LOG("parsed");
    // Asked before set, because afterwards the name would be found every time and a new character
    // would be announced as a replacement.
    if (list.list->has(name)) batch.replaces("the entry " + name + " of " + list.path);
    list.list->set(name, entry());
    // The text is taken after set so that it holds the new entry.
    batch.list(list.path, list.text());
    commit(batch);
    RT_LOG("cool stuff");
}

// Registers the form's fields and the two overridden methods under their string names. The private
// helpers are not listed, and a new field is not reachable by name until it gets a line here.
RT_REFLECT(NewCharacterState, "NewCharacterState", "NewCharacterState") {
    using T = NewCharacterState;
    b.parent<ContentWizard>()
        .ctor<>()
        .field("nameText", &T::nameText)
        .field("mainPngButton", &T::mainPngButton)
        .field("mainXmlButton", &T::mainXmlButton)
        .field("deadPngButton", &T::deadPngButton)
        .field("deadXmlButton", &T::deadXmlButton)
        .field("crazyPngButton", &T::crazyPngButton)
        .field("crazyXmlButton", &T::crazyXmlButton)
        .field("iconButton", &T::iconButton)
        .field("likeText", &T::likeText)
        .field("iconAlive", &T::iconAlive)
        .field("iconDead", &T::iconDead)
        .field("iconPoison", &T::iconPoison)
        .field("epicFiles", &T::epicFiles)
        .field("colorsText", &T::colorsText)
        .method("create", &T::create)
        .method("writeCharacters", &T::writeCharacters);
}
