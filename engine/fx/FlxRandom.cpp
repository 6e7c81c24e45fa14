/*
 * Draws repeatable pseudo-random numbers from one integer state, seed_. A draw goes through
 * unit(), which steps the state with generate() and scales it to a fraction strictly between 0 and
 * 1; ranges, weighted picks and the shuffle are built on that. The sequence depends on the number
 * and order of draws, so adding, dropping or reordering one shifts what follows.
 */
#include "engine/fx/FlxRandom.h"

#include "runtime/Error.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
constexpr int64_t kModulus = 2147483647;
constexpr int64_t kMultiplier = 48271;

// Anything that is not an array excludes nothing.
bool excluded(const rt::Value& excludes, double v) {
    auto* a = excludes.asArray();
    return a && std::any_of(a->items().begin(), a->items().end(), [&](auto& e) { return e.asFloat() == v; });
}
} // namespace

FlxRandom::FlxRandom(rt::Value seed) {
    if (seed.isNumber())
        set_initialSeed(seed.asInt());
    else
        resetInitialSeed();
}

// A zero state would stay zero in generate(), so seeds are held in 1 .. kModulus-1: 0 and -5 both
// become 1.
int32_t FlxRandom::clampSeed(int64_t seed) {
    return int32_t(std::clamp<int64_t>(seed, 1, kModulus - 1));
}

int32_t FlxRandom::generate() {
    // The product can pass the 32-bit range, so it is formed in 64 bits before the remainder.
    seed_ = int32_t((int64_t(seed_) * kMultiplier) % kModulus);
    return seed_;
}

int32_t FlxRandom::resetInitialSeed() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return set_initialSeed(clampSeed(int64_t(now % (kModulus - 1)) + 1));
}

int32_t FlxRandom::set_initialSeed(int32_t seed) {
    initialSeed_ = seed_ = clampSeed(seed);
    return initialSeed_;
}

int32_t FlxRandom::set_currentSeed(int32_t seed) {
    return seed_ = clampSeed(seed);
}

int32_t FlxRandom::intRange(int32_t min, int32_t max, rt::Value excludes) {
    // Equal bounds return without a draw and without looking at the excludes.
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    int64_t span = int64_t(max) - min + 1;
    auto* ex = excludes.asArray();
    // A list shorter than the span cannot cover it, so the scan is skipped then: for 1..3, two
    // entries leave at least one value free.
    if (ex && int64_t(ex->size()) >= span) {
        bool all = true;
        for (int64_t v = min; v <= max && all; ++v)
            all = excluded(excludes, double(v));
        if (all) throw rt::Error("FlxRandom.int: every value from min to max is excluded");
    }
    int32_t result;
    do {
        // With min 1, span 6 and a fraction of 0.5 this gives 1 + 3 = 4. A rejected value costs
        // another draw.
        result = int32_t(min + int64_t(std::floor(unit() * span)) % span);
    } while (excluded(excludes, result));
    return result;
}

double FlxRandom::floatRange(double min, double max, rt::Value excludes) {
    if (min == max) return min;
    double result;
    int attempts = 0;
    // After 1000 draws the last result is returned even if it is excluded.
    do {
        result = min + unit() * (max - min);
    } while (excluded(excludes, result) && ++attempts < 1000);
    return result;
}

double FlxRandom::floatNormal(double mean, double deviation) {
    // Box-Muller over two draws.
    double u1 = unit(), u2 = unit();
    // unit() never yields 0, so the logarithm stays finite.
    return mean + deviation * std::sqrt(-2 * std::log(u1)) * std::cos(2 * 3.14159265358979323846 * u2);
}

bool FlxRandom::boolean(double chance) {
    return floatRange(0, 100, rt::Value()) < chance;
}

int32_t FlxRandom::weightedPick(std::vector<double> weights) {
    double total = 0;
    for (double w : weights)
        total += w;
    double roll = floatRange(0, total, rt::Value());
    // Weights 1 and 3 with a roll of 2.5: 2.5 is not below 1, 1.5 is left and is below 3, so index
    // 1 wins.
    for (size_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i]) return int32_t(i);
        roll -= weights[i];
    }
    // Reached when no weight caught the roll, as with weights that are all zero.
    return weights.empty() ? 0 : int32_t(weights.size() - 1);
}

rt::Value FlxRandom::getObject(rt::Value array, rt::Value weights, int32_t start, rt::Value end) {
    auto* a = array.asArray();
    if (!a || a->size() == 0) return rt::Value();
    int32_t last = end.isNumber() ? std::min(end.asInt(), a->length() - 1) : a->length() - 1;
    start = std::clamp(start, 0, last);
    if (auto* w = weights.asArray()) {
        std::vector<double> slice;
        for (int32_t i = start; i <= last; ++i)
            slice.push_back(w->at(i).isNumber() ? w->at(i).asFloat() : 0);
        // The pick counts from the start of the slice, so start is added to get back to an array
        // index.
        return a->at(start + weightedPick(slice));
    }
    return a->at(intRange(start, last, rt::Value()));
}

void FlxRandom::shuffle(rt::Value array) {
    auto* a = array.asArray();
    if (!a) return;
    auto& items = a->items();
    // Index i may swap with itself; leaving it out of the range would bias the order.
    for (int32_t i = int32_t(items.size()) - 1; i > 0; --i)
        std::swap(items[size_t(i)], items[size_t(intRange(0, i, {}))]);
}

RT_REFLECT(FlxRandom, "FlxRandom", "flixel.math.FlxRandom") {
    b.ctor<rt::Value>({rt::Value()})
        .property("initialSeed", &FlxRandom::get_initialSeed, &FlxRandom::set_initialSeed)
        .property("currentSeed", &FlxRandom::get_currentSeed, &FlxRandom::set_currentSeed)
        .method("int", &FlxRandom::intRange, {0, int32_t(2147483647), rt::Value()})
        .method("float", &FlxRandom::floatRange, {0.0, 1.0, rt::Value()})
        .method("floatNormal", &FlxRandom::floatNormal, {0.0, 1.0})
        .method("bool", &FlxRandom::boolean, {50.0})
        .method("sign", &FlxRandom::sign, {50.0})
        .method("weightedPick", &FlxRandom::weightedPick)
        .method("getObject", &FlxRandom::getObject, {rt::Value(), 0, rt::Value()})
        .method("shuffle", &FlxRandom::shuffle)
        .method("resetInitialSeed", &FlxRandom::resetInitialSeed);
}
