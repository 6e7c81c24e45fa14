/*
 * Tests the shared modifier table, the score multiplier worked out from the entries that are
 * switched on, and the same data reached by class name as scripts reach it. The table lives in
 * static members, so a change made in one test would show in the next; the fixture therefore
 * switches everything off before and after each test. A test calls init first, because lookups by
 * name depend on the map it fills.
 */
#include "source/progress/ModifierState.h"
#include "runtime/Record.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class ModifierRegistry : public testing::Test {
  protected:
    void SetUp() override { reset(); }
    // The multiplier needs its own line here because it is a separate static that
    // recalculateMultiplier overwrites, and reset touches only the entries.
    void TearDown() override {
        reset();
        ModifierState::scoreMultiplier = 1.0;
    }
    // Returns the live record from the registry, not a copy, so set on the result changes what
    // ModifierState computes with. The name must exist and init must have run.
    static rt::Record& modifier(const char* internName) {
        return *ModifierState::namedModifiers->get(internName).asRecord();
    }
    // Every entry off, every amount at its default.
    static void reset() {
        // Walks the ordered list instead of the name map, so it works whatever the map holds at
        // that moment.
        for (const rt::Value& m : ModifierState::modifiers->items()) {
            m.asRecord()->set("value", false);
            // The has check keeps reset from adding an amount key to entries that have none, which
            // the table test checks for poison.
            if (m.asRecord()->has("amount")) m.asRecord()->set("amount", m.get("defAmount"));
        }
    }
};

TEST_F(ModifierRegistry, TableInOrderAndNamedRecordsAreTheSameObjects) {
    // An earlier test in the same process may already have filled the map, so it is emptied by
    // hand to make the check independent of test order.
    ModifierState::namedModifiers = rt::make<rt::Record>();
    EXPECT_EQ(ModifierState::namedModifiers->size(), 0u) << "empty until init";
    ModifierState::init();
    const std::vector<std::string> order = {
        "antijank",   "play",  "charselect", "mfc",    "gfc",     "fc",   "practice", "healthloss",
        "healthgain", "regen", "degen",      "poison", "flipped", "slow", "fast",     "accel",
        "vanish",     "invis", "snake",      "drunk",  "loop",    "duo",  "oppnt",    "demo"};
    // Must stop the test on a mismatch, since the loop below indexes the list by position in
    // order.
    ASSERT_EQ(ModifierState::modifiers->size(), order.size());
    EXPECT_EQ(ModifierState::namedModifiers->keys(), order);
    for (size_t i = 0; i < order.size(); ++i) {
        rt::Value entry = ModifierState::modifiers->at(int64_t(i));
        EXPECT_EQ(entry.get("internName").asString(), order[i]);
        // Compares object addresses, so an equal copy in the map would fail.
        EXPECT_EQ(ModifierState::namedModifiers->get(order[i]).asObject(), entry.asObject()) << order[i];
    }
    // Only the four adjustable entries carry an amount; an amount of 0 is still an amount.
    EXPECT_TRUE(modifier("regen").has("amount"));
    EXPECT_EQ(modifier("regen").get("amount").asFloat(), 0.0);
    EXPECT_FALSE(modifier("poison").has("amount"));
    EXPECT_FALSE(modifier("slow").has("times"));
    EXPECT_TRUE(modifier("duo").get("times").truthy());
    EXPECT_EQ(modifier("antijank").get("name").asString(), "");
    // A toggle through either static is seen through the other.
    modifier("fc").set("value", true);
    // Position 5 in the order above is fc.
    EXPECT_TRUE(ModifierState::modifiers->at(5).get("value").truthy());
    EXPECT_TRUE(ModifierState::isOn("fc"));
    ModifierState::init(); // repeating it changes nothing
    EXPECT_TRUE(ModifierState::isOn("fc"));
}

TEST_F(ModifierRegistry, MultiplierFromTheRegistry) {
    ModifierState::init();
    struct Setting {
        const char* internName;
        // Left empty, the entry keeps the default amount that reset gave it.
        std::optional<double> amount = std::nullopt;
    };
    // For the health entries, one step is half a unit of amount away from the default of 1 and is
    // worth 0.1. So healthloss 3.4 gives (3.4 - 1) * 2 = 4.8 steps, cut to 4, hence 1.4, while
    // healthgain counts the other way and 0 gives 1.2.
    struct Case {
        std::vector<Setting> on;
        double multiplier;
        const char* text;
    } cases[] = {
        {{}, 1, "Multiplier: 1"},
        {{{"drunk"}, {"fc"}}, 3, "Multiplier: 3"},
        {{{"slow"}}, 0.7, "Multiplier: 0.7"},
        {{{"degen", 50}}, 1.3, "Multiplier: 1.3"},
        {{{"healthgain", 0}}, 1.2, "Multiplier: 1.2"},
        {{{"healthgain", 10}}, 0.1, "Multiplier: 0.1"},  // 1 - 1.8 with no factor: the floor
        {{{"healthloss", 3.4}}, 1.4, "Multiplier: 1.4"}, // 4.8 steps count as 4
        {{{"healthloss", 0.3}}, 0.9, "Multiplier: 0.9"}, // -1.4 steps count as -1
        {{{"healthloss", 1}}, 1, "Multiplier: 1"},       // on at its default adds nothing
        {{{"invis"}, {"fc"}}, 5, "Multiplier: 5"},
        {{{"demo"}}, 0, "Multiplier: 0"},
        {{{"duo"}}, 0, "Multiplier: 0"},
        {{{"practice"}}, 0, "Multiplier: 0"},
        {{{"demo"}, {"healthgain", 10}}, 0, "Multiplier: -0"}, // a factor keeps the negative zero
    };
    for (const auto& c : cases) {
        reset();
        std::string label;
        for (const auto& s : c.on) {
            modifier(s.internName).set("value", true);
            if (s.amount) modifier(s.internName).set("amount", *s.amount);
            label += std::string(s.internName) + " ";
        }
        testing::internal::CaptureStdout(); // the step count of each addend goes to the debug log
        EXPECT_NEAR(ModifierState::recalculateMultiplier(), c.multiplier, 1e-12) << label;
        // Only one stdout capture can be active at a time, so it has to end before the next case
        // starts one.
        testing::internal::GetCapturedStdout();
        EXPECT_NEAR(ModifierState::scoreMultiplier, c.multiplier, 1e-12) << label;
        // The sign of zero is checked only here, because EXPECT_NEAR treats 0 and -0 as equal.
        EXPECT_EQ(ModifierState::multiplierText(), c.text) << label;
    }
}

TEST_F(ModifierRegistry, ScriptsReachTheRegistryByName) {
    ModifierState::init();
    rt::Value cls = rt::Registry::classValue(*rt::Registry::findClass("ModifierState"));
    modifier("fast").set("value", 1); // a script may use a number as the flag
    testing::internal::CaptureStdout();
    EXPECT_NEAR(cls.asObject()->callMethod("recalculateMultiplier", {}).asFloat(), 1.8, 1e-12);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(cls.get("namedModifiers").get("fast").get("multi").asFloat(), 0.8);
    EXPECT_EQ(cls.get("modifiers").asArray()->size(), 24u);
    cls.asObject()->setField("isStoryMode", true);
    EXPECT_TRUE(ModifierState::isStoryMode);
    // The fixture does not restore this flag, so the test does it itself.
    ModifierState::isStoryMode = false;
}

} // namespace
