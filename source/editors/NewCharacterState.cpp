#include "source/editors/NewCharacterState.h"

#include "engine/scene/FlxText.h"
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
#include <utility>

rt::Ref<FlxButton> NewCharacterState::slotPicker(double x, double y, const std::string& label,
                                                 const char* slot) {
    return picker<FlxButton>(x, y, label, [slot](ContentWizard& w, const std::string& path) {
        static_cast<NewCharacterState&>(w).epicFiles->set(slot, rt::Value(path));
    });
}

void NewCharacterState::create() {
    beginForm();
    epicFiles = rt::make<rt::Record>();
    for (const char* slot : slots)
        epicFiles->set(slot, rt::Value());
    mainPngButton = slotPicker(10, 10, "char.png", "charpng");
    mainXmlButton = slotPicker(10, 60, "char.xml/txt", "charxml");
    deadPngButton = slotPicker(10, 110, "dead.png", "deadpng");
    crazyPngButton = slotPicker(10, 170, "crazy.png", "crazypng");
    deadXmlButton = slotPicker(10, 220, "dead.xml", "deadxml");
    crazyXmlButton = slotPicker(10, 260, "crazy.xml", "crazyxml");
    iconButton = slotPicker(10, 300, "icons", "icons");
    likeText = rt::make<FlxUIInputText>(100, 10, 70, "bf");
    nameText = rt::make<FlxUIInputText>(100, 50, 70, "template");
    iconAlive = rt::make<FlxUINumericStepper>(100, 90, 1, 0, 0, 49, 0);
    iconDead = rt::make<FlxUINumericStepper>(100, 140, 1, 1, 0, 49, 0);
    iconPoison = rt::make<FlxUINumericStepper>(100, 190, 1, 24, 0, 49, 0);
    colorsText = rt::make<FlxUIInputText>(100, 240, 70, "#FFFFFF,#FFFFFF");
    makeFinishAndCancel();

    add(nameText.get());
    add(likeText.get());
    add(iconAlive.get());
    add(iconDead.get());
    add(iconPoison.get());
    for (auto [y, label] : {std::pair{170, "Poison Icon"}, {120, "Dead Icon"}, {70, "Alive Icon"}}) {
        auto text = rt::make<FlxText>(100, y, 0, label);
        add(text.get());
    }
    add(mainPngButton.get());
    add(iconButton.get());
    add(colorsText.get());
    add(mainXmlButton.get());
    add(crazyXmlButton.get());
    add(deadXmlButton.get());
    add(deadPngButton.get());
    add(finishButton.get());
    add(cancelButton.get());
    add(crazyPngButton.get());
    addMessageLine();
    ContentWizard::create();
}

std::string NewCharacterState::mainAtlasName(const std::string& pick) {
    return PathComponent::endsInXml(pick) ? "char.xml" : "char.txt";
}

std::string NewCharacterState::picked(const char* slot) const {
    rt::Value path = epicFiles->get(slot);
    return path.isNull() ? std::string() : path.toString();
}

rt::Value NewCharacterState::entry() const {
    auto icons = rt::make<rt::Array>();
    for (auto* stepper : {iconAlive.get(), iconDead.get(), iconPoison.get()})
        icons->push(rt::Value(int32_t(std::trunc(stepper->get_value()))));
    auto colors = rt::make<rt::Array>();
    std::string text = colorsText->get_text();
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
    for (const char* sheet : {"dead", "crazy"})
        if (picked((std::string(sheet) + "png").c_str()).empty() !=
            picked((std::string(sheet) + "xml").c_str()).empty())
            throw rt::Error(std::string("Pick both ") + sheet + ".png and " + sheet + ".xml, or neither.");

    std::string target = std::string(folder) + name;
    ContentBatch batch;
    batch.folder(target);
    RT_LOG(picked("charpng"));
    RT_LOG("hello");
    batch.copy("char.png", picked("charpng"), target + "/char.png");
    batch.copy("char.xml/txt", picked("charxml"), target + "/" + mainAtlasName(picked("charxml")));
    for (const char* sheet : {"dead", "crazy"}) {
        std::string png = std::string(sheet) + "png", xml = std::string(sheet) + "xml";
        if (picked(png.c_str()).empty()) continue;
        batch.copy(std::string(sheet) + ".png", picked(png.c_str()), target + "/" + sheet + ".png");
        batch.copy(std::string(sheet) + ".xml", picked(xml.c_str()), target + "/" + sheet + ".xml");
    }
    if (!picked("icons").empty()) batch.copy("icons", picked("icons"), target + "/icons.png");
    RT_LOG("hello");
    ObjectListFile list = ObjectListFile::loadByBase(CharacterList::listBase);
    RT_LOG("parsed");
    list.list->set(name, entry());
    batch.write(list.path, list.text());
    batch.commit();
    RT_LOG("cool stuff");
}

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
