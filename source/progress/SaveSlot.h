#pragma once

#include "runtime/Binding.h"

#include <string>

// Binds the engine's save object to the slot chosen earlier: the small save object
// "preferredSave" names the slot, and "save" + that number holds the slot's data.
class SaveSlot {
    RT_STATIC_CLASS(SaveSlot)
  public:
    static constexpr const char* savePath = "Pendrix";

    // Flushes and closes whatever slot is bound (binding drops unflushed data), reads the slot
    // number (storing 0 when none is recorded), binds that slot, creates the players and loads
    // the score records. Returns the slot number.
    static int32_t bindPreferredSlot();
    static std::string slotName(int32_t slot) { return "save" + std::to_string(slot); }
};
