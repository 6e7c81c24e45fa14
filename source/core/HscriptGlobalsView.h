#pragma once

#include "runtime/ClassInfo.h"

// A static-only class seen through an object: its statics by name, where unknown names read as
// empty and writes that the class does not allow are dropped without an error.
class HscriptGlobalsView final : public rt::Object {
  public:
    explicit HscriptGlobalsView(const rt::ClassInfo& info) : info_(info) {}

    std::string toString() const override { return info_.name; }
    rt::Value getField(std::string_view name) override;
    void setField(std::string_view name, const rt::Value& value) override;
    bool hasField(std::string_view name) const override;
    rt::Value callMethod(std::string_view name, const rt::Args& args) override;

  private:
    const rt::ClassInfo& info_;
};
