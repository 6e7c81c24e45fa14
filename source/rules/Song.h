#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"

#include <cstdint>
#include <string>

// The declared shape of a chart, for scripts that build one. A loaded chart stays the parsed JSON
// record: every key of the file survives, and the loader fills in what the file leaves out.
class Song : public rt::Object {
    RT_CLASS(Song)
  public:
    Song(std::string song, rt::Ref<rt::Array> notes, int32_t bpm);

    std::string song;
    rt::Ref<rt::Array> notes;
    int32_t bpm;
    bool needsVoices = true;
    double speed = 1.0;
    std::string player1 = "bf";
    std::string player2 = "dad";
    std::string stage = "stage";
    std::string gf = "gf";
    bool isMoody = false;
    bool isSpooky = false;
    std::string cutsceneType = "none";
    std::string uiType = "normal";
    bool isHey = false;

    // The chart record of chartName in the song's folder, with the folder's metadata file merged
    // in when there is one. An empty folder name reads the chart straight from assets/data/.
    static rt::Value loadFromJson(const std::string& chartName, const std::string& folder);
    // The member "song" of a chart text, as it is.
    static rt::Value parseJSONshit(const std::string& rawJson);
};
