#pragma once

#include "runtime/Array.h"

// Generated dense sections for the editor benchmark, shaped by sections rather than by the music: notes
// spread evenly over each section of 16 steps, columns on both sides in turn, every note with a sustain; with
// kinds, a quarter of them mines, lifts, deaths, drains and custom kinds in turn.
class BenchChart {
  public:
    struct Shape {
        int sections = 150;
        int notesPerSection = 80;
        double bpm = 150;
        double firstNoteMs = 0;
        double sustainMs = 100;
        bool kinds = false;
    };
    static rt::Ref<rt::Array> sections(const Shape& shape);
};
