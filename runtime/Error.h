#pragma once

#include "runtime/Value.h"

#include <stdexcept>
#include <string>

namespace rt {

// The one exception type: carries any value, since scripts may throw anything.
class Error : public std::exception {
  public:
    explicit Error(Value value);
    explicit Error(const std::string& message) : Error(Value(message)) {}
    explicit Error(const char* message) : Error(Value(message)) {}
    const Value& value() const noexcept { return value_; }
    const char* what() const noexcept override { return text_.c_str(); }

  protected:
    // A report text other than the value's own (the value with its place in a script).
    Error(Value value, std::string text) : value_(std::move(value)), text_(std::move(text)) {}

  private:
    Value value_;
    std::string text_;
};

} // namespace rt
