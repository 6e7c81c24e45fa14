/*
 * Looks a character up in two records in turn and takes the first list that passes usableCells,
 * with a fixed list at the end, so framesFor never returns an empty one.
 */
#include "source/play/IconFrames.h"

#include "runtime/Array.h"
#include "source/play/RecordField.h"

std::optional<std::vector<int32_t>> IconFrames::usableCells(const rt::Value& list) {
    const rt::Array* array = list.asArray();
    if (!array || array->size() == 0) return std::nullopt;
    std::vector<int32_t> cells;
    for (const rt::Value& cell : array->items()) {
        // One bad cell rejects the whole list: [4, 5, -1] yields nothing, and framesFor goes on to
        // its next source.
        if (!cell.isNumber() || cell.asInt() < 0) return std::nullopt;
        cells.push_back(cell.asInt());
    }
    return cells;
}

std::vector<int32_t> IconFrames::framesFor(const rt::Record& characters, const rt::Record& iconOnly,
                                           const std::string& id) {
    if (auto cells = usableCells(recordField(characters.get(id), "icons"))) return *cells;
    if (auto cells = usableCells(recordField(iconOnly.get(id), "frames"))) return *cells;
    // Four entries, so that the optional winning face has a cell as well.
    return {0, 0, 0, 0};
}

RT_REFLECT(IconFrames, "IconFrames", "IconFrames") {
    b.staticMethod(
        "framesFor", +[](const rt::Value& characters, const rt::Value& iconOnly, const std::string& id) {
            // Stands in for an argument that is not a record, so the lookup finds nothing there.
            rt::Record none;
            const rt::Record* list = characters.asRecord();
            const rt::Record* icons = iconOnly.asRecord();
            return IconFrames::framesFor(list ? *list : none, icons ? *icons : none, id);
        });
}
