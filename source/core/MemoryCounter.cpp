/*
 * Measures the C library's heap each time the overlay is drawn, keeps the highest figure and
 * rewrites the text. draw() drives this through onEnter(), which scripts can call as well.
 */
#include "source/core/MemoryCounter.h"

#include "runtime/NumberText.h"

#include <cmath>
#include <malloc.h>

MemoryCounter::MemoryCounter(double x, double y, int32_t color) : FlxText(x, y, 150, "", 12) {
    // Forces the alpha byte to opaque, so callers give plain RGB: 0xFFFFFF becomes 0xFFFFFFFF.
    set_color(int32_t(0xFF000000u | uint32_t(color)));
}

double MemoryCounter::megabytes(uint64_t bytes) {
    // Scales by 100 to round at the second decimal: 1000000 bytes is 0.9537 MB, which becomes
    // 95.87 after the half is added, then 95, then 0.95.
    return std::floor(bytes / 1024.0 / 1024.0 * 100 + 0.5) / 100;
}

std::string MemoryCounter::textFor(double figure, double peak) {
    return "\nMEM: " + rt::floatToString(figure) + " MB\nMEM peak: " + rt::floatToString(peak) + " MB";
}

uint64_t MemoryCounter::heapBytes() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // small blocks in use plus the large ones mapped on their own
}

void MemoryCounter::onEnter() {
    double figure = megabytes(heapBytes());
    // Updated while hidden too, so the peak is right when the counter is shown again.
    if (figure > memPeak) memPeak = figure;
    if (visible) set_text(textFor(figure, memPeak));
}

void MemoryCounter::draw() {
    onEnter();
    FlxText::draw();
}

RT_REFLECT(MemoryCounter, "MemoryCounter", "MemoryCounter") {
    b.parent<FlxText>()
        .ctor<double, double, int32_t>({10.0, 10.0, 0})
        .field("memPeak", &MemoryCounter::memPeak)
        .method("onEnter", &MemoryCounter::onEnter)
        .staticMethod("heapMegabytes", &MemoryCounter::heapMegabytes);
}
