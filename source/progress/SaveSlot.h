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
    // Rebinds the engine's save object to the slot (flushing the one bound), seeds an empty
    // slot's songScores with "tutorial" at 0, reloads the score records, and records the slot in
    // "preferredSave" (through a save object of its own) for the next start.
    static void loadSlot(int32_t slot);
    // Deletes the slot's stored data. The bound slot is flushed first and bound again after, so
    // its records, stored or not, are kept; the score records are reloaded from it.
    static void eraseSlot(int32_t slot);
};
