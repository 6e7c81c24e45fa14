/*
 * Builds presence updates from script values and runs the thread that pumps the Discord library.
 * initialize starts one worker, which calls DiscordRpc::start and then process once per interval,
 * while changePresence makes a DiscordActivity and gives it to DiscordRpc::presence on the
 * caller's own thread. The library gets the three callbacks with its options. shutdown joins the
 * worker before it closes the connection, and initialize can start a new one afterwards.
 */
#include "source/core/DiscordClient.h"

#include "source/core/DiscordIpc.h"

#include "runtime/Log.h"
#include "runtime/NumberText.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

#define DISCORD_LOG(message) ::rt::logLine("source/Discord", __LINE__, (message))

// The thread that pumps the library. Its owner is a static, so a process that exits without
// shutdown still stops and joins it before static destruction reaches what it uses; the thread
// itself only holds plain copies made by the thread that started it.
class PresenceWorker {
  public:
    ~PresenceWorker() { stop(); }

    // False when already running.
    bool start(DiscordRpc::Options options, std::chrono::milliseconds pump) {
        std::lock_guard<std::mutex> hold(lock_);
        // joinable stays true until stop has joined the thread, so a second start is refused,
        // while one after a completed stop clears the flag and runs again.
        if (thread_.joinable()) return false;
        stopping_ = false;
        thread_ = std::thread(&PresenceWorker::run, this, std::move(options), pump);
        return true;
    }

    void stop() {
        {
            // Set under the lock, so the worker cannot miss the change between testing the flag
            // and going to sleep.
            std::lock_guard<std::mutex> hold(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        // The lock is already released, since run needs it to wake and leave its loop. A thread
        // cannot join itself, so a stop made on the worker thread only sets the flag.
        if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    }

  private:
    void run(DiscordRpc::Options options, std::chrono::milliseconds pump) {
        DISCORD_LOG("Discord Client starting...");
        DiscordRpc::start(std::move(options)); // connects only on a process() below
        DISCORD_LOG("Discord Client started.");
        std::unique_lock<std::mutex> hold(lock_);
        while (!stopping_) {
            // process runs without the lock, so stop can set its flag meanwhile; the wait below
            // tests the flag before it sleeps.
            hold.unlock();
            DiscordRpc::process();
            hold.lock();
            // Sleeps one interval, or less when stop notifies; the predicate sends a spurious wake
            // back to sleep.
            wake_.wait_for(hold, pump, [this] { return stopping_; });
        }
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::thread thread_;
    bool stopping_ = false;
};

PresenceWorker& worker() {
    static PresenceWorker w;
    return w;
}

double nowMs() {
    using namespace std::chrono;
    // The system clock, not a steady one, because the timestamps sent count from 1970.
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string textOr(const rt::Value& v, const std::string& fallback) {
    return v.isNull() ? fallback : v.toString();
}

} // namespace

void DiscordClient::shutdown() {
    // Joined first, so no pump can open a connection after it is closed.
    worker().stop();
    DiscordRpc::shutdown();
}

void DiscordClient::onReady() {
    // No state is given, and the timestamps keep their default of 0, so no time is shown.
    DiscordRpc::presence({std::nullopt, "In the Menus", "jeepers", "Quovel Tarro Gorpel'"});
}

void DiscordClient::onError(int32_t code, const std::string& message) {
    DISCORD_LOG("Error! " + std::to_string(code) + " : " + message);
}

void DiscordClient::onDisconnected(int32_t code, const std::string& message) {
    DISCORD_LOG("Disconnected! " + std::to_string(code) + " : " + message);
}

void DiscordClient::initialize() {
    initializeWith(Timing());
}

void DiscordClient::initializeWith(const Timing& timing) {
    DiscordRpc::Options options{applicationID, onReady, onError, onDisconnected, DiscordIpc::socketFolder(),
                                timing.retry};
    if (worker().start(std::move(options), timing.pump)) DISCORD_LOG("Discord Client initialized");
}

DiscordActivity DiscordClient::presenceOf(const std::string& details, const rt::Value& state,
                                          const rt::Value& largeImageKey, bool hasStartTimestamp,
                                          double endTimestamp, const rt::Value& largeImageText, double now) {
    // With now at 1,000,000 ms and an end offset of 90,000 ms, end is 1,090,000 and goes out as
    // 1090 seconds, with or without a start. The flag only decides whether the start goes out as
    // 1000 or 0.
    double start = hasStartTimestamp ? now : 0;
    // Without a start, an end offset still counts from now, never from 1970.
    double end = endTimestamp > 0 ? (hasStartTimestamp ? start : now) + endTimestamp : endTimestamp;
    DiscordActivity activity;
    // A null state stays absent, whereas a null image key or image text gets a default.
    if (!state.isNull()) activity.state = state.toString();
    activity.details = details;
    activity.largeImageKey = textOr(largeImageKey, defaultLargeImageKey);
    activity.largeImageText = textOr(largeImageText, "Shits");
    activity.startTimestamp = rt::floatToInt(start / 1000);
    activity.endTimestamp = rt::floatToInt(end / 1000);
    return activity;
}

void DiscordClient::changePresence(const std::string& details, const rt::Value& state,
                                   const rt::Value& largeImageKey, const rt::Value& hasStartTimestamp,
                                   const rt::Value& endTimestamp, const rt::Value& largeImageText) {
    // Anything but a number, null included, means no end time.
    double end = endTimestamp.isNumber() ? endTimestamp.asFloat() : 0;
    DiscordRpc::presence(
        presenceOf(details, state, largeImageKey, hasStartTimestamp.truthy(), end, largeImageText, nowMs()));
}

RT_REFLECT(DiscordClient, "DiscordClient", "DiscordClient") {
    b.staticMethod("shutdown", &DiscordClient::shutdown)
        .staticMethod("onReady", &DiscordClient::onReady)
        .staticMethod("onError", &DiscordClient::onError)
        .staticMethod("onDisconnected", &DiscordClient::onDisconnected)
        .staticMethod("initialize", &DiscordClient::initialize)
        .staticMethod("changePresence", &DiscordClient::changePresence);
}
