#pragma once

#include "engine/scene/FlxText.h"

// A text overlay with the heap in use and the highest figure seen, in megabytes.
class MemoryCounter : public FlxText {
    RT_CLASS(MemoryCounter)
  public:
    explicit MemoryCounter(double x = 10, double y = 10, int32_t color = 0x000000);

    double memPeak = 0;

    // The per-frame work: the figure, the peak and, while visible, the text.
    void onEnter();
    void draw() override;

    // Bytes as megabytes with two decimals, halves rounded up.
    static double megabytes(uint64_t bytes);
    static std::string textFor(double figure, double peak);
    // The process heap in use, as the C library counts it.
    static uint64_t heapBytes();
    // The figure the counter shows, for scripts that log it.
    static double heapMegabytes() { return megabytes(heapBytes()); }
};
