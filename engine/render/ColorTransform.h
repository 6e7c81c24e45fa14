/*
 * Holds a multiplier and an offset for each colour channel and for alpha, open to change at any
 * time. Nothing is derived or cached from them, so a new value counts from the next pixel on.
 */
#pragma once

#include "runtime/Binding.h"

// Per-channel multiply then add (offsets in 0..255), as bitmaps and sprites apply colour changes.
class ColorTransform : public rt::Object {
    RT_CLASS(ColorTransform)
  public:
    // All multipliers come before all offsets, and alpha is last in both groups although it is the
    // top byte of a pixel.
    explicit ColorTransform(double redMultiplier = 1, double greenMultiplier = 1, double blueMultiplier = 1,
                            double alphaMultiplier = 1, double redOffset = 0, double greenOffset = 0,
                            double blueOffset = 0, double alphaOffset = 0)
        : redMultiplier(redMultiplier), greenMultiplier(greenMultiplier), blueMultiplier(blueMultiplier),
          alphaMultiplier(alphaMultiplier), redOffset(redOffset), greenOffset(greenOffset),
          blueOffset(blueOffset), alphaOffset(alphaOffset) {}

    double redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier;
    double redOffset, greenOffset, blueOffset, alphaOffset;

    // Applies the transform to one 0xAARRGGBB pixel.
    uint32_t apply(uint32_t argb) const;
    // Compares exactly: a multiplier a rounding error away from 1 already counts as a change.
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
};
