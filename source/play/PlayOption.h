#pragma once

#include "source/progress/OptionsHandler.h"

#include <string_view>

// The options the play state and its notes read, by name; null when the record lacks one.
namespace PlayOption {
inline rt::Value get(std::string_view name) {
    rt::Ref<rt::Record> options = OptionsHandler::get_options();
    return options ? options->get(name) : rt::Value();
}
inline bool on(std::string_view name) {
    return get(name).truthy();
}
} // namespace PlayOption
