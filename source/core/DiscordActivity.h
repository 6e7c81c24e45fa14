#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One rich-presence update as plain data, so it can be handed to the presence worker thread.
struct DiscordActivity {
    std::optional<std::string> state;
    std::string details;
    std::string largeImageKey;
    std::string largeImageText;
    int32_t startTimestamp = 0; // whole seconds since the Unix epoch, 0 for none
    int32_t endTimestamp = 0;
};
