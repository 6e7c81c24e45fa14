#pragma once

#include "runtime/Binding.h"

#include <string>

// Rich presence: what the player is doing, shown by the local Discord client.
class DiscordClient {
    RT_STATIC_CLASS(DiscordClient)

    // Settings: the application registered with Discord and its default large image.
    static std::string clientID;
    static std::string defaultLargeImageKey;

    // Ends the connection and stops the worker thread.
    static void shutdown();
    static void onReady();
    static void onError(int32_t code, const std::string& message);
    static void onDisconnected(int32_t code, const std::string& message);
    // Starts the worker that pumps the library every two seconds; a second call does nothing.
    static void initialize();
    // endTimestamp: milliseconds from now (or from the start when hasStartTimestamp is set).
    static void changePresence(const std::string& details, const rt::Value& state,
                               const rt::Value& largeImageKey, const rt::Value& hasStartTimestamp,
                               const rt::Value& endTimestamp, const rt::Value& largeImageText);
    // The record changePresence sends, for a given current time in milliseconds.
    static rt::Value presenceRecord(const std::string& details, const rt::Value& state,
                                    const rt::Value& largeImageKey, bool hasStartTimestamp,
                                    double endTimestamp, const rt::Value& largeImageText, double nowMs);
};
