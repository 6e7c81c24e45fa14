#pragma once

#include "source/core/DiscordActivity.h"

#include <chrono>
#include <functional>
#include <string>

// The small part of the rich-presence library the game uses: start, process callbacks, update the
// presence, shut down. Safe to call from several threads and never waits on the connection: an
// update the socket cannot take now waits, the newest replacing older ones. Callbacks run inside
// process(), on its thread.
class DiscordRpc {
  public:
    // After a failed or lost connection the next attempt waits `first`, doubling per further
    // failure up to `longest`; a ready connection starts the count again.
    struct Retry {
        std::chrono::milliseconds first{2000};
        std::chrono::milliseconds longest{60000};
    };
    struct Options {
        std::string clientID;
        std::function<void()> onReady;
        std::function<void(int, const std::string&)> onError;
        std::function<void(int, const std::string&)> onDisconnected;
        std::string socketFolder; // where the Discord client's sockets are
        Retry retry;
    };

    // Takes the options; the connection is made by the next process().
    static void start(Options options);
    // Connects when due, writes what waits, answers pings and runs the callbacks of what has arrived.
    static void process();
    // Sent at once when the connection is ready and the socket free; otherwise kept until it can be.
    static void presence(const DiscordActivity& activity);
    static void shutdown();
    // The wait before the next attempt after that many failures in a row (at least one).
    static std::chrono::milliseconds retryDelay(const Retry& retry, int failures);
};
