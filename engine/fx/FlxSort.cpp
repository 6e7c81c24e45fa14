/*
 * Compares two numbers, or the y fields of two objects, for a sort whose direction is the sign of
 * `order`.
 */
#include "engine/fx/FlxSort.h"

#include "runtime/Error.h"

int32_t FlxSort::byY(int32_t order, rt::Object* a, rt::Object* b) {
    if (!a || !b) throw rt::Error("FlxSort.byY: both objects must be given");
    // With ASCENDING, y 3 against y 8 gives -1.
    return byValues(order, a->getField("y").asFloat(), b->getField("y").asFloat());
}

RT_REFLECT(FlxSort, "FlxSort", "flixel.util.FlxSort") {
    b.staticField("ASCENDING", &FlxSort::ASCENDING)
        .staticField("DESCENDING", &FlxSort::DESCENDING)
        .staticMethod("byValues", &FlxSort::byValues)
        .staticMethod("byY", &FlxSort::byY);
}
