/*
 * Registers the class with a constructor that takes no arguments.
 */
#include "source/core/Mask.h"

RT_REFLECT(Mask, "Mask", "Mask") {
    b.ctor<>();
}
