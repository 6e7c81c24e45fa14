#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"

#include <cstdint>

// The musical clock. It keeps no time itself: whoever plays music writes songPosition each frame,
// and the beat states turn it into steps through the tempo-change map.
class Conductor {
    RT_STATIC_CLASS(Conductor)
  public:
    static double bpm;
    static double crochet;     // ms per beat
    static double stepCrochet; // ms per step, a quarter beat
    static double songPosition;
    static double lastSongPos;
    static double offset;
    static double timeScale;
    static int32_t safeFrames;
    static double safeZoneOffset;
    static rt::Ref<rt::Array> bpmChangeMap;

    // Rebuilds bpmChangeMap from the chart's sections; leaves bpm and the crochets alone.
    static void mapBPMChanges(const rt::Value& song);
    // A tempo that is not a positive number is refused (logged), so the crochets stay finite.
    static void changeBPM(double newBpm);

  private:
    static bool isValidTempo(const rt::Value& v);
};
