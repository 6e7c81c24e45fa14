#pragma once

#include "runtime/Binding.h"

// Seeded Park-Miller generator: one sequence per seed, so a run can be replayed.
class FlxRandom : public rt::Object {
    RT_CLASS(FlxRandom)
  public:
    explicit FlxRandom(rt::Value seed = rt::Value());

    // Whole numbers from min to max, both included, skipping the excluded values.
    int32_t intRange(int32_t min, int32_t max, rt::Value excludes);
    // From min (included) to max (excluded), skipping the excluded values.
    double floatRange(double min, double max, rt::Value excludes);
    double floatNormal(double mean, double deviation);
    // True with the given chance in percent.
    bool boolean(double chance);
    int32_t sign(double chance) { return boolean(chance) ? 1 : -1; }
    // An index drawn by weight.
    int32_t weightedPick(std::vector<double> weights);
    // An element of array[start..end], optionally weighted; null for an empty range.
    rt::Value getObject(rt::Value array, rt::Value weights, int32_t start, rt::Value end);
    // Fisher-Yates in place.
    void shuffle(rt::Value array);

    int32_t resetInitialSeed();
    int32_t get_initialSeed() const { return initialSeed_; }
    int32_t set_initialSeed(int32_t seed);
    int32_t get_currentSeed() const { return seed_; }
    int32_t set_currentSeed(int32_t seed);

  private:
    static int32_t clampSeed(int64_t seed);
    // The next value in 1 .. MODULUS-1.
    int32_t generate();
    double unit() { return generate() / 2147483647.0; }
    int32_t initialSeed_ = 1;
    int32_t seed_ = 1;
};
