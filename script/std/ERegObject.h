#pragma once

#include "runtime/Array.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

namespace script {

// EReg on PCRE2: flags i (ignore case), m (multi-line), s (dot matches newlines), g (replace and split
// every match), u (accepted; patterns are always UTF-8).
class ERegObject final : public rt::Object {
  public:
    ERegObject(const std::string& pattern, const std::string& flags);
    ~ERegObject() override;

    bool match(const std::string& s);
    bool matchSub(const std::string& s, int32_t pos, int32_t len);
    rt::Value matched(int32_t group) const;
    std::string matchedLeft() const;
    std::string matchedRight() const;
    std::string replace(const std::string& s, const std::string& by);
    rt::Ref<rt::Array> split(const std::string& s);
    std::string map(const std::string& s, const rt::Value& f);

    std::string toString() const override { return "~/" + pattern_ + "/"; }
    rt::Value getField(std::string_view name) override;
    bool hasField(std::string_view name) const override;
    rt::Value callMethod(std::string_view name, const rt::Args& args) override;

  private:
    bool exec(const std::string& s, size_t from, size_t end);
    std::string pattern_;
    pcre2_code* code_ = nullptr;
    pcre2_match_data* data_ = nullptr;
    bool global_ = false;
    std::string subject_;
    bool matched_ = false;
};

rt::Ref<rt::Object> makeEReg(const std::string& pattern, const std::string& flags);

} // namespace script
