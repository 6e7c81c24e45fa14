#pragma once

#include "source/core/OptionsHandler.h"

#include <string_view>

// The options the play state and its notes read as values, by name; null when the record lacks one.
// On/off options go through RuleFlags::option.
namespace PlayOption {
inline rt::Value get(std::string_view name) {
    rt::Ref<rt::Record> options = OptionsHandler::get_options();
    return options ? options->get(name) : rt::Value();
}
} // namespace PlayOption
