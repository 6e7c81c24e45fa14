#pragma once

#include "runtime/Collectable.h"

namespace rt {

// Reclaims reference cycles among collectable objects (arrays, records, maps, closures and their
// captured variables, script instances). An object is kept when a reference from outside the
// collectable objects holds it (anything C++ holds, a frame slot, an engine object's callback) or
// when a kept object reaches it; the rest is unreachable: the collector drops their references, which
// breaks the cycles, and reference counting frees them. Main thread only; not from a destructor.
class CycleCollector {
  public:
    // Frees every unreachable collectable object; returns how many there were.
    static size_t collect();
    // How many collectable objects are alive.
    static size_t tracked() noexcept { return Collectable::count_; }

  private:
    static const bool mainThreadClaimed_;
};

} // namespace rt
