/*
 * Shows a row of tab buttons above a panel and opens one group of widgets at a time. The
 * constructor builds and sorts the buttons; addGroup() later attaches a group to the tab whose
 * name equals the group's. Clicks and both selection setters lead to select(), which changes
 * selected_, marks the open button and shows or hides the groups. Lookups go by name, while
 * selected_ is an index into the sorted tabs_.
 */
#include "engine/ui/FlxUITabMenu.h"

#include "engine/core/SceneProxy.h"
#include "engine/ui/FlxUIInputText.h"
#include "engine/ui/UISkin.h"
#include "runtime/Array.h"
#include "runtime/Log.h"

#include <algorithm>
#include <cmath>

// The first argument is ignored. `tabs` is read as an array of objects with `name` and `label`; a
// missing label falls back to the name, and anything but an array gives a menu without tabs.
FlxUITabMenu::FlxUITabMenu(rt::Value, rt::Value tabs, bool stretchTabs) : stretch_(stretchTabs) {
    body_ = rt::make<FlxSprite>(0, TAB_HEIGHT);
    add(body_.get());
    if (auto* list = tabs.asArray())
        for (const rt::Value& tab : list->items()) {
            std::string name = tab.get("name").isNull() ? std::string() : tab.get("name").toString();
            rt::Value label = tab.get("label");
            // Lookups return the first match, so a duplicate could never be selected by its name.
            if (indexOf(name) >= 0) {
                RT_LOG("FlxUITabMenu: a second tab named \"" + name + "\" is left out");
                continue;
            }
            auto button = rt::make<FlxUIButton>(0, 0, label.isNull() ? name : label.toString());
            // The menu owns the button, which owns this function; a weak reference avoids a cycle.
            rt::Weak<FlxUITabMenu> self(this);
            button->onClick = rt::Value(rt::makeFunction("selectTab", [self, name](const rt::Args&) {
                if (auto* menu = self.get()) menu->set_selected_tab_id(name);
                return rt::Value();
            }));
            tabs_.push_back({name, button, nullptr});
        }
    // Buttons stand ordered by name, whatever order the tabs came in.
    std::stable_sort(tabs_.begin(), tabs_.end(), [](const Tab& a, const Tab& b) { return a.name < b.name; });
    for (auto& tab : tabs_)
        add(tab.button.get());
    resize(width_, height_);
    // Opens the first tab in sorted order: given "Song" then "Assets", Assets opens.
    if (!tabs_.empty()) select(0);
}

int32_t FlxUITabMenu::indexOf(const std::string& name) const {
    for (size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].name == name) return int32_t(i);
    return -1;
}

void FlxUITabMenu::resize(double w, double h) {
    syncMembers();
    width_ = std::max(8.0, std::round(w));
    // Leaves at least 4 pixels of panel below the tab row.
    height_ = std::max(double(TAB_HEIGHT) + 4, std::round(h));
    body_->loadGraphic(rt::Value(UISkin::panel(int32_t(width_), int32_t(height_) - TAB_HEIGHT)));
    layoutTabs();
}

void FlxUITabMenu::layoutTabs() {
    if (tabs_.empty()) return;
    // For 3 tabs in a width of 200, each gets floor(66.67) = 66 and the last gets 200 - 132 = 68.
    // Unstretched tabs keep their own widths and line up from the left.
    double each = stretch_ ? std::floor(width_ / double(tabs_.size())) : 0;
    double left = x;
    for (size_t i = 0; i < tabs_.size(); ++i) {
        FlxUIButton& b = *tabs_[i].button;
        // Stretched tabs share the width; the last one takes what rounding leaves.
        if (stretch_) b.resize(i + 1 == tabs_.size() ? x + width_ - left : each, TAB_HEIGHT);
        b.x = left;
        b.y = y;
        left += b.width;
    }
}

void FlxUITabMenu::addGroup(FlxUI* group) {
    if (!group) return;
    int32_t i = indexOf(group->name);
    if (i < 0) {
        RT_LOG("FlxUITabMenu: no tab named \"" + group->name + "\" for this group");
        return;
    }
    Tab& tab = tabs_[size_t(i)];
    // A tab holds one group, so an earlier one leaves the menu before its reference is replaced.
    if (tab.group) remove(tab.group.get(), true);
    tab.group = group;
    syncMembers();
    // The group's widgets are placed relative to the panel's body (add moves it by the menu's place).
    group->setPosition(0, TAB_HEIGHT);
    add(group);
    // A group can be added long after its tab was opened or closed, so it takes its state from
    // selected_ here.
    group->visible = group->active = i == selected_;
    group->syncMembers();
}

FlxUI* FlxUITabMenu::getTabGroup(const std::string& name) const {
    int32_t i = indexOf(name);
    return i < 0 ? nullptr : tabs_[size_t(i)].group.get();
}

FlxUIButton* FlxUITabMenu::getTab(const std::string& name) const {
    int32_t i = indexOf(name);
    return i < 0 ? nullptr : tabs_[size_t(i)].button.get();
}

// `index` must be valid; the callers check it. The loop visits every tab, so the other groups are
// closed whatever was open before.
void FlxUITabMenu::select(size_t index) {
    selected_ = int32_t(index);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        bool open = i == index;
        tabs_[i].button->set_toggled(open);
        if (FlxUI* g = tabs_[i].group.get()) {
            // A field on a tab that closes keeps no focus.
            if (!open)
                if (auto* field = FlxUIInputText::get_focus(); field && g->group->contains(field))
                    field->set_hasFocus(false);
            g->visible = g->active = open;
            g->syncMembers();
        }
    }
}

int32_t FlxUITabMenu::set_selected_tab(int32_t index) {
    if (index < 0 || size_t(index) >= tabs_.size()) {
        RT_LOG("FlxUITabMenu: no tab " + std::to_string(index) + " of " + std::to_string(tabs_.size()));
        return selected_;
    }
    select(size_t(index));
    return selected_;
}

std::string FlxUITabMenu::get_selected_tab_id() const {
    return selected_ < 0 ? std::string() : tabs_[size_t(selected_)].name;
}

// An unknown name is logged and changes nothing; the id returned is then that of the tab still
// open.
std::string FlxUITabMenu::set_selected_tab_id(const std::string& name) {
    int32_t i = indexOf(name);
    if (i < 0)
        RT_LOG("FlxUITabMenu: no tab named \"" + name + "\"");
    else
        select(size_t(i));
    return get_selected_tab_id();
}

void FlxUITabMenu::destroy() {
    // With the tabs gone, a late button click finds no matching name and only logs.
    tabs_.clear();
    FlxUI::destroy();
}

RT_REFLECT(FlxUITabMenu, "FlxUITabMenu", "flixel.addons.ui.FlxUITabMenu") {
    using T = FlxUITabMenu;
    b.parent<FlxUI>()
        .ctor<rt::Value, rt::Value, bool>({rt::Value(), rt::Value(), false})
        .property("selected_tab", &T::get_selected_tab, &T::set_selected_tab)
        .property("selected_tab_id", &T::get_selected_tab_id, &T::set_selected_tab_id)
        .property("numTabs", &T::get_numTabs)
        .method("resize", &T::resize)
        .method("addGroup", &T::addGroup)
        .method("getTabGroup", &T::getTabGroup)
        .method("getTab", &T::getTab);
}
