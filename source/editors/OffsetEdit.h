#pragma once

#include <cstdint>
#include <string>

// The offset editor's key rules over plain values: the step the modifier keys give, the wrapping
// animation choice, an offset pair nudged by the arrows, and how a pair is listed.
class OffsetEdit {
  public:
    // CONTROL over SHIFT over nothing.
    static int32_t step(bool control, bool shift);
    // The index after a move of delta, wrapped into [0, count); 0 when there is nothing to choose.
    static int32_t choose(int32_t current, int32_t delta, int32_t count);

    struct Arrows {
        bool up = false, down = false, left = false, right = false;
        bool any() const { return up || down || left || right; }
    };
    // UP raises y by m, DOWN lowers it, LEFT raises x, RIGHT lowers it, each applied in that order.
    static void nudge(double& x, double& y, const Arrows& arrows, int32_t m);
    // "idle: [0,0]", the numbers as the runtime writes them.
    static std::string line(const std::string& name, double x, double y);
};
