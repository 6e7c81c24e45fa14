#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"

#include <cstdint>

// The declared shape of one chart section, for scripts that build sections. Loaded charts keep
// their sections as plain records (see SectionRecord).
class Section : public rt::Object {
    RT_CLASS(Section)
  public:
    explicit Section(int32_t lengthInSteps = 16);

    rt::Ref<rt::Array> sectionNotes = rt::make<rt::Array>();
    int32_t lengthInSteps;
    int32_t typeOfSection = 0;
    bool mustHitSection = true;

    static int32_t COPYCAT;
};
