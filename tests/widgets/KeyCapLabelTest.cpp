#include "source/widgets/KeyCapLabel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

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
    struct Case {
        double label, pictureW, pictureH, w, h;
    };
    for (const auto& c : {
             Case{30, 100, 100, 50, 50},
             Case{33, 100, 50, 50, 25},
             Case{40, 100, 100, 91, 50},
             Case{40.7, 100, 50, 91, 50},
         }) {
        SCOPED_TRACE(c.label);
        auto s = KeyCapLabel::capSize(c.label, c.pictureW, c.pictureH);
        EXPECT_EQ(s.width, c.w);
        EXPECT_EQ(s.height, c.h);
    }
}

} // namespace
