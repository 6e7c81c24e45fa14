/*
 * Estimates the heard position as wall clock plus an offset; 0.016 s between calls sinks that
 * offset by 0.0032 ms.
 */
#include "engine/audio/AudioClockSmoother.h"

double AudioClockSmoother::estimate(double raw, double now) {
    double observed = raw - now * 1000;
    if (valid_) offsetMs_ -= kSinkMsPerSecond * (now - lastWall_);
    if (!valid_ || observed > offsetMs_ || offsetMs_ - observed > kMaxLeadMs) offsetMs_ = observed;
    valid_ = true;
    lastWall_ = now;
    return now * 1000 + offsetMs_;
}
