#pragma once

#include "source/core/DiscordActivity.h"

#include <optional>
#include <string>

// The JSON texts exchanged with the Discord client. Written and read without runtime values, so the
// presence worker thread can use them.
class DiscordMessage {
  public:
    // What a message from the client says: its event ("READY", "ERROR", or empty) and, for errors
    // and close frames, a code and a text.
    struct Incoming {
        std::string evt;
        int code = 0;
        std::string message;
    };

    static std::string handshake(const std::string& clientID);
    static std::string setActivity(const DiscordActivity& activity, int pid, int nonce);
    // Empty when the text is not a JSON object.
    static std::optional<Incoming> read(const std::string& json);
};
