/*
 * Generates random value trees and checks that writing, reading and writing again changes neither
 * the values nor the text. Trees are compared through valueText, which keeps Int and Float apart,
 * so a number that comes back as the other kind fails too.
 */
#include "JsonValueText.h"

#include "runtime/Json.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Random value trees with the awkward cases: keys and strings with quotes, backslashes, control
// characters and non-ASCII bytes, floats from raw bits (integral ones, subnormals, huge ones).
class TreeMaker {
  public:
    explicit TreeMaker(uint32_t seed) : rng_(seed) {}

    rt::Value container(int depth) {
        if (pick(2) == 0) {
            auto a = rt::make<rt::Array>();
            for (int i = pick(6); i > 0; --i)
                a->push(value(depth + 1));
            return a;
        }
        auto r = rt::make<rt::Record>();
        for (int i = pick(6); i > 0; --i)
            r->set(text(), value(depth + 1));
        return r;
    }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    rt::Value value(int depth) {
        // Below depth 5 there are nine outcomes, and both 7 and 8 make a container. From depth 5
        // on only the seven plain values remain, which bounds the tree.
        switch (pick(depth < 5 ? 9 : 7)) {
        case 0:
            return rt::Value();
        case 1:
            return rt::Value(pick(2) == 1);
        case 2:
            return rt::Value(int32_t(rng_()));
        case 3:
            // Dividing by a power of two up to 2^19 is exact in a double, so this gives fractions
            // such as 5 / 4 = 1.25.
            return rt::Value(double(int32_t(rng_())) / (1 << pick(20)));
        case 4:
            return rt::Value(finiteFromBits());
        case 5:
            return rt::Value(double(pick(1000)));
        case 6:
            return rt::Value(text());
        default:
            return container(depth);
        }
    }

    // Draws again on infinity or NaN, because the writer turns those into null and the tree would
    // not read back equal.
    double finiteFromBits() {
        for (;;) {
            uint64_t bits = (uint64_t(rng_()) << 32) | rng_();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (std::isfinite(d)) return d;
        }
    }

    std::string text() {
        static const char* pieces[] = {"a",   "Z",  " ",    "\"",   "'",        "\\",           "/",    "\n",
                                       "\r",  "\t", "\x01", "\x7f", "\xC3\xA9", "\xE2\x82\xAC", "true", "12",
                                       "-.5", ":",  ",",    "{",    "]",        "//",           "/*"};
        std::string s;
        // Zero pieces are possible, so empty strings and empty keys occur as well.
        for (int i = pick(6); i > 0; --i)
            s += pieces[pick(int(std::size(pieces)))];
        return s;
    }

    std::mt19937 rng_;
};

} // namespace

TEST(JsonRoundTrip, WriteReadWriteIsStableInBothLayouts) {
    // A fixed seed gives the generator the same number sequence on each run.
    TreeMaker maker(20240611);
    for (int i = 0; i < 300; ++i) {
        rt::Value tree = maker.container(0);
        for (bool fancy : {true, false}) {
            const std::string first = rt::stringifyJson(tree, fancy);
            rt::Value back = rt::parseJson(first);
            ASSERT_EQ(valueText(back), valueText(tree)) << first;
            ASSERT_EQ(rt::stringifyJson(back, fancy), first);
            // The tree read from one layout must also write the same text in the other.
            ASSERT_EQ(rt::stringifyJson(back, !fancy), rt::stringifyJson(tree, !fancy));
        }
    }
}
