#pragma once

#include "runtime/Binding.h"

// `keys.pressed.ENTER`, `pad.justPressed.A`: one state of a device, read by button name.
// Any other field name falls back to the reflected members (check, ANY).
class FlxButtonList : public rt::Object {
    RT_CLASS(FlxButtonList)
  public:
    // The device answers "is this named button in this state"; null for an unknown name.
    using Lookup = rt::Value (*)(rt::Object& device, std::string_view name, int32_t status);
    FlxButtonList(rt::Object* device, int32_t status, Lookup lookup)
        : status(status), device_(device), lookup_(lookup) {}

    const int32_t status;
    bool check(const std::string& name);
    bool get_ANY() { return check("ANY"); }

    rt::Value getField(std::string_view name) override;
    bool hasField(std::string_view name) const override;

  private:
    rt::Weak<rt::Object> device_;
    Lookup lookup_;
};
