#pragma once

#include "runtime/Value.h"

#include <functional>
#include <string>

// The small part of the rich-presence library the game uses: start, process callbacks, update the
// presence, shut down. Safe to call from several threads; callbacks run inside process().
class DiscordRpc {
  public:
    struct Options {
        std::string clientID;
        std::function<void()> onReady;
        std::function<void(int, const std::string&)> onError;
        std::function<void(int, const std::string&)> onDisconnected;
    };

    static void start(Options options);
    // Reconnects when needed, answers pings and runs the callbacks of what has arrived.
    static void process();
    // A record with state, details, largeImageKey, largeImageText, startTimestamp, endTimestamp.
    // Sent at once when connected; otherwise the latest one is sent once the connection is ready.
    static void presence(const rt::Value& record);
    static void shutdown();
};
