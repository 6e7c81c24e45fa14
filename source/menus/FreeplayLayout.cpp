#include "source/menus/FreeplayLayout.h"

FreeplayLayout::Layout FreeplayLayout::of(bool style, bool soundTest) {
    Layout l;
    l.itemType = style ? "D-Shape" : "Classic";
    l.icons = !style;
    l.record = style;
    l.infoPanel = style && !soundTest;
    // With the curved list, outside the sound test, the difficulty takes the score line's place.
    l.scoreText = soundTest || !style;
    if (!l.scoreText) {
        l.diffTextDrop = 0;
        l.diffTextSize = scoreSize;
    }
    return l;
}
