#include "source/core/DiscordClient.h"

#include "source/core/DiscordRpc.h"

#include "runtime/Log.h"
#include "runtime/NumberText.h"
#include "runtime/Record.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

std::string DiscordClient::clientID = "1187426153318244402";
std::string DiscordClient::defaultLargeImageKey = "quovel";

namespace {

#define DISCORD_LOG(message) ::rt::logLine("source/Discord", __LINE__, (message))

struct Worker {
    std::mutex lock;
    std::condition_variable wake;
    std::thread thread;
    bool stop = false;
};

Worker& worker() {
    static Worker* w = new Worker(); // outlives static destruction; shutdown joins the thread
    return *w;
}

double nowMs() {
    using namespace std::chrono;
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

void pump() {
    DISCORD_LOG("Discord Client starting...");
    DiscordRpc::start({DiscordClient::clientID, DiscordClient::onReady, DiscordClient::onError,
                       DiscordClient::onDisconnected});
    DISCORD_LOG("Discord Client started.");
    Worker& w = worker();
    std::unique_lock<std::mutex> hold(w.lock);
    while (!w.stop) {
        hold.unlock();
        DiscordRpc::process();
        hold.lock();
        w.wake.wait_for(hold, std::chrono::seconds(2), [&w] { return w.stop; });
    }
}

} // namespace

void DiscordClient::shutdown() {
    DiscordRpc::shutdown();
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> hold(w.lock);
        w.stop = true;
    }
    w.wake.notify_all();
    if (w.thread.joinable() && w.thread.get_id() != std::this_thread::get_id()) w.thread.join();
}

void DiscordClient::onReady() {
    DiscordRpc::presence(rt::Value(rt::Record::of({{"details", "In the Menus"},
                                                   {"state", rt::Value()},
                                                   {"largeImageKey", "jeepers"},
                                                   {"largeImageText", "Quovel Tarro Gorpel'"}})));
}

void DiscordClient::onError(int32_t code, const std::string& message) {
    DISCORD_LOG("Error! " + std::to_string(code) + " : " + message);
}

void DiscordClient::onDisconnected(int32_t code, const std::string& message) {
    DISCORD_LOG("Disconnected! " + std::to_string(code) + " : " + message);
}

void DiscordClient::initialize() {
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> hold(w.lock);
        if (w.thread.joinable()) return;
        w.stop = false;
        w.thread = std::thread(pump);
    }
    DISCORD_LOG("Discord Client initialized");
}

rt::Value DiscordClient::presenceRecord(const std::string& details, const rt::Value& state,
                                        const rt::Value& largeImageKey, bool hasStartTimestamp,
                                        double endTimestamp, const rt::Value& largeImageText, double now) {
    double start = hasStartTimestamp ? now : 0;
    // Without a start, an end offset still counts from now, never from 1970.
    double end = endTimestamp > 0 ? (hasStartTimestamp ? start : now) + endTimestamp : endTimestamp;
    return rt::Value(rt::Record::of({
        {"state", state.isNull() ? rt::Value() : rt::Value(state.toString())},
        {"details", details},
        {"largeImageKey",
         largeImageKey.isNull() ? rt::Value(defaultLargeImageKey) : rt::Value(largeImageKey.toString())},
        {"largeImageText",
         largeImageText.isNull() ? rt::Value("Shits") : rt::Value(largeImageText.toString())},
        {"startTimestamp", rt::floatToInt(start / 1000)},
        {"endTimestamp", rt::floatToInt(end / 1000)},
    }));
}

void DiscordClient::changePresence(const std::string& details, const rt::Value& state,
                                   const rt::Value& largeImageKey, const rt::Value& hasStartTimestamp,
                                   const rt::Value& endTimestamp, const rt::Value& largeImageText) {
    double end = endTimestamp.isNumber() ? endTimestamp.asFloat() : 0;
    DiscordRpc::presence(presenceRecord(details, state, largeImageKey, hasStartTimestamp.truthy(), end,
                                        largeImageText, nowMs()));
}

RT_REFLECT(DiscordClient, "DiscordClient", "DiscordClient") {
    b.staticField("clientID", &DiscordClient::clientID)
        .staticField("defaultLargeImageKey", &DiscordClient::defaultLargeImageKey)
        .staticMethod("shutdown", &DiscordClient::shutdown)
        .staticMethod("onReady", &DiscordClient::onReady)
        .staticMethod("onError", &DiscordClient::onError)
        .staticMethod("onDisconnected", &DiscordClient::onDisconnected)
        .staticMethod("initialize", &DiscordClient::initialize)
        .staticMethod("changePresence", &DiscordClient::changePresence);
}
