/*
 * Checks which text a key cap shows and when the cap must grow to hold it, with a fake set of
 * bindings in place of real controls.
 */
#include "source/widgets/KeyCapLabel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// "accept" is a known control with nothing bound, which exercises the fallback to input 0. The
// lookups use at(), which throws for an unknown name, so a label must pass knowsControl first, as
// "Esc" shows.
struct FakeKeys : BoundKeys {
    std::map<std::string, std::vector<int>> keys{{"left-tab", {81, 37}}, {"accept", {}}};
    std::map<std::string, std::vector<int>> buttons{{"left-tab", {4}}, {"accept", {}}};
    bool pad = false;

    bool knowsControl(const std::string& c) const override { return keys.count(c) != 0; }
    bool hasGamepad() const override { return pad; }
    std::vector<int> keysFor(const std::string& c) const override { return keys.at(c); }
    std::vector<int> buttonsFor(const std::string& c, int pad) const override {
        EXPECT_EQ(pad, 0);
        return buttons.at(c);
    }
    std::string keyName(int k) const override { return k == 81 ? "Q" : k == 0 ? "" : "?"; }
    std::string buttonName(int b) const override { return b == 4 ? "LEFT_SHOULDER" : b == 0 ? "A" : "?"; }
};

TEST(KeyCapLabel, ShowsTheFirstBindingOfTheControl) {
    FakeKeys k;
    struct Case {
        const char* label;
        bool show;
        bool pad;
        const char* shown;
    };
    for (const auto& c : {
             // An unbound control shows the name of input 0: empty on the keyboard, "A" on the
             // pad.
             Case{"left-tab", false, false, "left-tab"},
             Case{"left-tab", true, false, "Q"},
             Case{"left-tab", true, true, "LEFT_SHOULDER"},
             Case{"accept", true, false, ""},
             Case{"accept", true, true, "A"},
             Case{"Esc", true, false, "Esc"},
         }) {
        SCOPED_TRACE(std::string(c.label) + (c.show ? " bound" : "") + (c.pad ? " pad" : ""));
        k.pad = c.pad;
        EXPECT_EQ(KeyCapLabel::shown(c.label, c.show, k), c.shown);
    }
}

TEST(KeyCapLabel, WideLabelsWidenTheCap) {
    // The cases fit a limit of cap width / 1.5. For 50 that is 33.33, so 33.3 still fits, while 40
    // gives 40 + 51 = 91. The fraction of 40.7 is dropped, and 60 is below 91 / 1.5 = 60.67.
    EXPECT_EQ(KeyCapLabel::widenedWidth(30, 50), std::nullopt);
    EXPECT_EQ(KeyCapLabel::widenedWidth(33.3, 50), std::nullopt);
    EXPECT_EQ(KeyCapLabel::widenedWidth(40, 50), 91);
    EXPECT_EQ(KeyCapLabel::widenedWidth(40.7, 50), 91);
    // An already widened cap is measured as it stands.
    EXPECT_EQ(KeyCapLabel::widenedWidth(60, 91), std::nullopt);
}

} // namespace
