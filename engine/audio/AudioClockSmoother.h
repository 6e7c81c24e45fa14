#pragma once

// Between two mixer updates a device reports the same position, so a raw reading lags what is
// heard by up to one update (tens of milliseconds on some outputs). Each update, though, is the
// truth at the moment it happens. So the estimate is the wall clock plus an offset that follows
// the upper edge of (reading - wall clock): pushed up by every reading above it, sinking slowly
// between them so that an audio clock a little slower than the wall clock is followed too.
class AudioClockSmoother {
  public:
    // raw: the device's heard position (ms); now: a steady wall clock (s). Returns the estimate,
    // never behind the raw reading.
    double estimate(double raw, double now);
    // After a seek, pause or loop: the next reading starts afresh.
    void reset() { valid_ = false; }

    // An estimate this far ahead of the reading means a jump back (a seek, a loop): take the reading.
    static constexpr double kMaxLeadMs = 150;
    // How fast the offset sinks: follows audio clocks up to 200 ppm slower than the wall clock
    // (sound cards stray by tens of ppm).
    static constexpr double kSinkMsPerSecond = 0.2;

  private:
    bool valid_ = false;
    double offsetMs_ = 0;
    double lastWall_ = 0;
};
