#pragma once

#include "engine/ui/FlxUI.h"
#include "engine/ui/FlxUIButton.h"

#include <string>
#include <vector>

// A panel with a row of tabs over a body; each tab shows one FlxUI group. Tabs are given as
// {name, label}; their buttons stand ordered by name and the menu opens on the first of them.
class FlxUITabMenu : public FlxUI {
    RT_CLASS(FlxUITabMenu)
  public:
    static constexpr int32_t TAB_HEIGHT = 20;

    // back is accepted for the script form `new FlxUITabMenu(null, tabs, true)`; the panel is
    // always drawn with the UI skin. stretchTabs spreads the tab buttons over the panel's width.
    FlxUITabMenu(rt::Value back = rt::Value(), rt::Value tabs = rt::Value(), bool stretchTabs = false);

    void resize(double width, double height);
    // Places a group under the tab of the same name; it shows while that tab is selected.
    void addGroup(FlxUI* group);
    FlxUI* getTabGroup(const std::string& name) const;
    FlxUIButton* getTab(const std::string& name) const;
    int32_t get_numTabs() const { return int32_t(tabs_.size()); }

    // The selected tab, by index in the buttons' order and by name; setting an index out of
    // range or an unknown name changes nothing and logs.
    int32_t get_selected_tab() const { return selected_; }
    int32_t set_selected_tab(int32_t index);
    std::string get_selected_tab_id() const;
    std::string set_selected_tab_id(const std::string& name);

    void destroy() override;

  private:
    struct Tab {
        std::string name;
        rt::Ref<FlxUIButton> button;
        rt::Ref<FlxUI> group;
    };
    void select(size_t index);
    void layoutTabs();
    int32_t indexOf(const std::string& name) const;

    rt::Ref<FlxSprite> body_;
    std::vector<Tab> tabs_;
    int32_t selected_ = -1;
    bool stretch_;
    double width_ = 200;
    double height_ = 200;
};
