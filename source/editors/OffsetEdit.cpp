/*
 * Arithmetic and text for offset editing, holding no state between calls.
 */
#include "source/editors/OffsetEdit.h"

#include "runtime/Value.h"

int32_t OffsetEdit::step(bool control, bool shift) {
    return control ? 100 : shift ? 10 : 1;
}

// A move past either end stops at the opposite end and carries nothing over: with 5 entries, 3
// moved by 10 gives 0, not 3.
int32_t OffsetEdit::choose(int32_t current, int32_t delta, int32_t count) {
    if (count <= 0) return 0;
    int32_t next = current + delta;
    if (next < 0) return count - 1;
    if (next >= count) return 0;
    return next;
}

void OffsetEdit::nudge(double& x, double& y, const Arrows& arrows, int32_t m) {
    if (arrows.up) y += m;
    if (arrows.down) y -= m;
    if (arrows.left) x += m;
    if (arrows.right) x -= m;
}

std::string OffsetEdit::line(const std::string& name, double x, double y) {
    return name + ": [" + rt::Value(x).toString() + "," + rt::Value(y).toString() + "]";
}
