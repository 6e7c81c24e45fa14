#pragma once

#include "source/core/DiscordActivity.h"
#include "source/core/DiscordRpc.h"

#include "runtime/Binding.h"

#include <chrono>
#include <string>

// Rich presence: what the player is doing, shown by the local Discord client.
class DiscordClient {
    RT_STATIC_CLASS(DiscordClient)

    // Settings, not seen by scripts: the application registered with Discord (the worker gets its
    // own copy) and the large image shown when a caller names none.
    static constexpr const char* applicationID = "1187426153318244402";
    static constexpr const char* defaultLargeImageKey = "quovel";

    // How often the worker pumps the library, and how the library retries a lost connection.
    struct Timing {
        std::chrono::milliseconds pump{2000};
        DiscordRpc::Retry retry;
    };

    // Stops and joins the worker, then ends the connection. Also done at process exit.
    static void shutdown();
    static void onReady();
    static void onError(int32_t code, const std::string& message);
    static void onDisconnected(int32_t code, const std::string& message);
    // Starts the worker that pumps the library every two seconds; a call while it runs does nothing.
    static void initialize();
    // initialize with other timings (tests use short ones).
    static void initializeWith(const Timing& timing);
    // endTimestamp: milliseconds from now (or from the start when hasStartTimestamp is set).
    static void changePresence(const std::string& details, const rt::Value& state,
                               const rt::Value& largeImageKey, const rt::Value& hasStartTimestamp,
                               const rt::Value& endTimestamp, const rt::Value& largeImageText);
    // The update changePresence sends, for a given current time in milliseconds.
    static DiscordActivity presenceOf(const std::string& details, const rt::Value& state,
                                      const rt::Value& largeImageKey, bool hasStartTimestamp,
                                      double endTimestamp, const rt::Value& largeImageText, double nowMs);
};
