#include "FakeDiscord.h"

#include "source/core/DiscordClient.h"

#include "runtime/ClassInfo.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr double kNow = 1700000000123.0;
const DiscordClient::Timing kFast{5ms, {1ms, 1ms}};

// Ends the run when the guarded block has not returned in time: a frozen main thread would
// otherwise hang the run instead of failing it.
class Watchdog {
  public:
    explicit Watchdog(const char* what) : what_(what), thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

  private:
    void watch() {
        std::unique_lock<std::mutex> hold(lock_);
        if (wake_.wait_for(hold, 30s, [this] { return done_; })) return;
        std::fprintf(stderr, "%s never returned\n", what_);
        std::_Exit(1);
    }

    const char* what_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// A client started against the fake and brought to ready, with the menu presence read.
void startReady(FakeDiscord& discord) {
    DiscordClient::initializeWith(kFast);
    ASSERT_TRUE(discord.accept());
    discord.sendReady();
    ASSERT_TRUE(discord.readUntilDetails("In the Menus"));
}

// Shutdown closes the session's connection, and nothing connects after it.
void shutDownAndExpectClosed(FakeDiscord& discord, int connections) {
    DiscordClient::shutdown();
    EXPECT_TRUE(discord.closedByGame());
    EXPECT_FALSE(discord.connectionWaiting(50));
    EXPECT_EQ(discord.connections(), connections);
}

} // namespace

TEST(DiscordClient, PresenceTimestampsAndDefaults) {
    struct Case {
        bool start;
        double endMs;
        int32_t startTs, endTs;
    } cases[] = {
        {false, 0, 0, 0},
        {true, 90000, 1700000000, 1700000090},
        {true, 0, 1700000000, 0},
        {false, 90000, 0, 1700000090}, // counted from now, not from 1970
        {true, -2500, 1700000000, -2},
        {false, -2500, 0, -2},
    };
    for (auto& c : cases) {
        DiscordActivity a =
            DiscordClient::presenceOf("Playing", "Hard", rt::Value(), c.start, c.endMs, rt::Value(), kNow);
        EXPECT_EQ(a.startTimestamp, c.startTs) << c.start << " " << c.endMs;
        EXPECT_EQ(a.endTimestamp, c.endTs) << c.start << " " << c.endMs;
        EXPECT_EQ(a.largeImageKey, DiscordClient::defaultLargeImageKey);
        EXPECT_EQ(a.largeImageText, "Shits");
    }
    DiscordActivity given = DiscordClient::presenceOf("Menus", rt::Value(), "icon", false, 0, "Hover", kNow);
    EXPECT_FALSE(given.state);
    EXPECT_EQ(given.largeImageKey, "icon");
    EXPECT_EQ(given.largeImageText, "Hover");
}

TEST(DiscordClient, ScriptsSeeTheDocumentedStaticsOnly) {
    std::vector<std::string> names;
    for (const rt::StaticMember& s : rt::classOf<DiscordClient>().statics)
        names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"shutdown", "onReady", "onError", "onDisconnected",
                                               "initialize", "changePresence"}));
}

TEST(DiscordClient, InitializeUpdateShutdownOnOneConnection) {
    FakeDiscord discord(DiscordClient::applicationID);
    startReady(discord);
    DiscordClient::initializeWith(kFast); // a second start changes nothing

    DiscordClient::changePresence("In the menus", "Testing", rt::Value(), false, 0, rt::Value());
    auto update = discord.readActivity();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->text("/args/activity/details"), "In the menus");
    EXPECT_EQ(update->text("/args/activity/state"), "Testing");
    EXPECT_EQ(update->text("/args/activity/assets/large_image"), DiscordClient::defaultLargeImageKey);
    EXPECT_EQ(update->text("/args/activity/assets/large_text"), "Shits");
    EXPECT_FALSE(update->has("/args/activity/timestamps"));

    shutDownAndExpectClosed(discord, 1);
}

TEST(DiscordClient, NoConnectionOutlivesShutdown) {
    FakeDiscord discord(DiscordClient::applicationID);
    for (int round = 0; round < 20; ++round) {
        DiscordClient::initializeWith(kFast);
        std::this_thread::sleep_for(
            std::chrono::microseconds(round * 300)); // catch the worker at every stage
        DiscordClient::shutdown();
        // The worker may have connected before it stopped; if so, that connection is closed now.
        if (discord.connectionWaiting(0)) {
            ASSERT_TRUE(discord.accept());
            EXPECT_TRUE(discord.closedByGame()) << "round " << round;
        }
        EXPECT_FALSE(discord.connectionWaiting(20)) << "round " << round;
    }
}

TEST(DiscordClient, ServerThatStopsReadingNeverFreezesTheGame) {
    FakeDiscord discord(DiscordClient::applicationID);
    startReady(discord);
    // The server reads nothing more while the game sends far more than a socket buffer holds.
    std::string padding(500, 'x');
    {
        Watchdog watchdog("changePresence against a server that stopped reading");
        for (int i = 0; i < 1000; ++i)
            DiscordClient::changePresence("update " + std::to_string(i), padding, rt::Value(), false, 0,
                                          rt::Value());
    }
    // Once it reads again, every frame is whole and the latest update is among them.
    EXPECT_TRUE(discord.readUntilDetails("update 999"));
    shutDownAndExpectClosed(discord, 1);
}

TEST(DiscordClient, ReconnectsAfterTheServerHangsUp) {
    FakeDiscord discord(DiscordClient::applicationID);
    startReady(discord);
    discord.hangUp();
    DiscordClient::changePresence("While away", rt::Value(), rt::Value(), false, 0, rt::Value());

    // A new connection with a new handshake; the update made meanwhile arrives once it is ready.
    ASSERT_TRUE(discord.accept());
    discord.sendReady();
    EXPECT_TRUE(discord.readUntilDetails("While away"));
    EXPECT_TRUE(discord.readUntilDetails("In the Menus"));
    shutDownAndExpectClosed(discord, 2);
}

TEST(DiscordClient, ExitWithoutShutdownStopsTheWorkerCleanly) {
    FakeDiscord discord(DiscordClient::applicationID);
    EXPECT_EXIT(
        {
            startReady(discord);
            std::exit(testing::Test::HasFailure() ? 2 : 0);
        },
        testing::ExitedWithCode(0), "");
}
