#pragma once

#include "runtime/Binding.h"

#include <string>

// The UI-pack table (note skins by the charts' uiType) and the one lookup of its entries. The play
// state loads the table once per song; the rating sprite's class shows it to scripts as
// Judgement.uiJson.
class UiPack {
    RT_STATIC_CLASS(UiPack)
  public:
    static constexpr const char* tablePath = "assets/images/custom_ui/ui_packs/ui.json";
    static constexpr const char* packFolder = "assets/images/custom_ui/ui_packs/";

    static rt::Value uiJson;

    // Reads and parses the table file; a missing file is the file facade's error.
    static void load();
    // The entry of a UI type; a type the table lacks uses its "default" entry, else the built-in
    // {uses "normal", isPixel false, builtInJudgement false}, with one log line.
    static rt::Value entryFor(const rt::Value& uiType);
    static std::string uses(const rt::Value& entry);
    static bool isPixel(const rt::Value& entry);
    static bool builtInJudgement(const rt::Value& entry);
};
