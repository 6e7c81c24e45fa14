/*
 * Moves the cursor through a column of menu rows and hands each row its slot relative to that
 * cursor. The rows do the gliding themselves; this code only sets their targets, opacity and
 * whether they take part in the frame.
 */
#include "source/widgets/MenuRows.h"

#include "engine/audio/FlxSoundFrontEnd.h"
#include "engine/core/FlxG.h"
#include "engine/scene/FlxTypedGroup.h"
#include "source/widgets/Alphabet.h"

#include <cmath>

int32_t MenuRows::move(int32_t selected, int32_t step, int32_t count) {
    // An overshoot lands on the end rather than carrying over: in 5 rows, 3 + 4 = 7 gives 0, not
    // 2.
    selected += step;
    if (selected < 0) selected = count - 1;
    if (selected >= count) selected = 0;
    return selected;
}

void MenuRows::place(Alphabet& row, int32_t slot) {
    row.targetY = slot;
    row.set_alpha(slot == 0 ? 1 : dimmed);
}

void MenuRows::highlight(FlxTypedGroup& rows, int32_t selected) {
    for (size_t i = 0; i < rows.members.size(); ++i) {
        auto* row = rows.memberAt<Alphabet>(i);
        // An empty place is skipped but still uses up its index, so later rows keep their slots.
        if (!row) continue;
        place(*row, int32_t(i) - selected);
        row->active = row->visible = std::abs(row->targetY) <= nearRows;
    }
}

void MenuRows::fill(FlxTypedGroup& rows, const rt::Array& texts) {
    for (int32_t i = 0; i < texts.length(); ++i) {
        auto row = rt::make<Alphabet>(0, 30 + 70 * i, texts.at(i).toString(), true, false);
        row->isMenuItem = true;
        // These are the slots for a cursor on row 0; opacity is left to highlight.
        row->targetY = i;
        rows.add(row.get());
    }
}

int32_t MenuRows::scroll(FlxTypedGroup& rows, int32_t selected, int32_t step, const std::string& sound) {
    FlxG::sound->play(rt::Value(sound), 0.4, false, nullptr, true, rt::Value());
    selected = move(selected, step, rows.get_length());
    highlight(rows, selected);
    return selected;
}
