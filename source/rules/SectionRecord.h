#pragma once

#include "runtime/Array.h"
#include "runtime/Record.h"

#include <cstdint>

// Typed reads of one section of a chart; the section itself stays the parsed record.
class SectionRecord {
  public:
    explicit SectionRecord(const rt::Value& section) : section_(section) {}

    // The note entries, null when the section carries none.
    rt::Array* sectionNotes() const { return section_.get("sectionNotes").asArray(); }
    // Whole steps; a fraction is cut toward zero and a missing length counts 0.
    int32_t lengthInSteps() const;
    // Read as an integer, true counting 1, so a flag of 0 or false means no change.
    bool changeBPM() const;
    // The section's tempo, null when missing.
    rt::Value bpm() const { return section_.get("bpm"); }

  private:
    rt::Value section_;
};
