#include "source/widgets/MenuRows.h"

#include "engine/scene/FlxTypedGroup.h"
#include "source/widgets/Alphabet.h"

int32_t MenuRows::move(int32_t selected, int32_t step, int32_t count) {
    selected += step;
    if (selected < 0) selected = count - 1;
    if (selected >= count) selected = 0;
    return selected;
}

void MenuRows::highlight(FlxTypedGroup& rows, int32_t selected) {
    for (size_t i = 0; i < rows.members.size(); ++i) {
        auto* row = rows.memberAt<Alphabet>(i);
        if (!row) continue;
        row->targetY = int32_t(i) - selected;
        row->set_alpha(row->targetY == 0 ? 1 : dimmed);
    }
}
