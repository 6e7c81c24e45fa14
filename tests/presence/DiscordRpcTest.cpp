/*
 * Steps DiscordRpc through connecting, becoming ready, losing the connection and retrying, with a
 * FakeDiscord at the other end of a real socket. Both ends run on one thread, so order matters:
 * start, then process to connect, accept to read the handshake, sendReady, and process again to
 * take in the ready event. DiscordRpc is reached through static calls, so its state is shared by
 * the tests, and each Library shuts it down when it goes out of scope.
 */
#include "FakeDiscord.h"

#include "source/core/DiscordClient.h"
#include "source/core/DiscordRpc.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Given to both ends: the library sends it in the handshake and FakeDiscord::accept compares it.
constexpr const char* kId = "12345";

DiscordActivity activity(const std::string& details) {
    return {std::nullopt, details, "icon", "text", 0, 0};
}

// The library driven by hand on the test thread, so every step is deterministic.
struct Library {
    // Code and reason of each reported disconnect, in order of arrival, so a second report of the
    // same loss shows up as an extra entry.
    std::vector<std::pair<int, std::string>> disconnects;

    void start(const FakeDiscord& discord, DiscordRpc::Retry retry, bool menuOnReady) {
        // With menuOnReady the real DiscordClient::onReady runs and sends the menu presence;
        // without it a test sees only the updates it makes itself. The disconnect callback
        // captures this, so the Library must stay where it is until shutdown.
        DiscordRpc::start({kId, menuOnReady ? std::function<void()>(DiscordClient::onReady) : nullptr,
                           nullptr,
                           [this](int code, const std::string& why) { disconnects.emplace_back(code, why); },
                           discord.folder(), retry});
    }
    ~Library() { DiscordRpc::shutdown(); }
};

} // namespace

TEST(DiscordRpc, HandshakeThenWaitingUpdateThenMenuPresence) {
    // Declared before the library so that it is destroyed after it: shutdown still finds its peer
    // and folder in place.
    FakeDiscord discord(kId);
    Library library;
    library.start(discord, {0ms, 0ms}, true);
    DiscordRpc::process();
    ASSERT_TRUE(discord.accept());

    // Before ready the update waits; once ready it goes out first, then the menu presence.
    DiscordRpc::presence(activity("Early"));
    discord.sendReady();
    DiscordRpc::process();
    auto early = discord.readActivity();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->text("/args/activity/details"), "Early");
    auto menus = discord.readActivity();
    ASSERT_TRUE(menus);
    EXPECT_EQ(menus->text("/args/activity/details"), "In the Menus");
    EXPECT_EQ(menus->text("/args/activity/assets/large_image"), "jeepers");
    EXPECT_EQ(menus->text("/args/activity/assets/large_text"), "Quovel Tarro Gorpel'");
    EXPECT_FALSE(menus->has("/args/activity/state"));
    EXPECT_FALSE(menus->has("/args/activity/timestamps"));

    // Once ready, an update goes out at once, without waiting for the pump.
    DiscordRpc::presence({"Normal", "Song", "icon", "text", 1700000000, 1700000090});
    auto song = discord.readActivity();
    ASSERT_TRUE(song);
    // The update carried both times; reading the end back shows they were sent, where the menu
    // presence had no timestamps at all.
    EXPECT_EQ(song->number("/args/activity/timestamps/end"), 1700000090);

    // Called by hand so the close can be observed while the fake is alive. The Library destructor
    // calls it again, so a second shutdown must do no harm.
    DiscordRpc::shutdown();
    EXPECT_TRUE(discord.closedByGame());
    EXPECT_EQ(discord.connections(), 1);
    // A shutdown the game asked for is not reported as a lost connection.
    EXPECT_TRUE(library.disconnects.empty());
}

TEST(DiscordRpc, LostConnectionIsReportedOnceAndRetriedAfterTheBackoff) {
    struct Case {
        const char* name;
        bool closeFrame;
        std::chrono::milliseconds retry;
        int code;
        std::string why;
        bool reconnects;
    } cases[] = {
        {"hang-up, no wait", false, 0ms, 0, "Connection lost", true},
        {"hang-up, an hour's wait", false, 1h, 0, "Connection lost", false},
        {"close frame", true, 0ms, 4000, "Invalid Client ID", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeDiscord discord(kId);
        Library library;
        library.start(discord, {c.retry, c.retry}, false);
        DiscordRpc::process();
        ASSERT_TRUE(discord.accept());
        discord.sendReady();
        DiscordRpc::process();
        if (c.closeFrame) {
            // The reported code and reason must come from this frame's JSON, not the 0 and
            // "Connection lost" of a plain hang-up.
            discord.write(2, R"({"code":4000,"message":"Invalid Client ID"})");
            DiscordRpc::process();
            EXPECT_TRUE(discord.closedByGame());
        } else {
            discord.hangUp();
            DiscordRpc::process(); // notices the loss
        }
        DiscordRpc::process(); // and tries again when the wait allows
        // Compares the whole list, so the extra process() call above must not have reported the
        // loss again.
        EXPECT_EQ(library.disconnects, (std::vector<std::pair<int, std::string>>{{c.code, c.why}}));
        // A new connection is already queued at the listener if there is one. The expected case
        // may wait a full second, while the hour-long backoff is checked for only 50 ms to keep
        // the test quick.
        EXPECT_EQ(discord.connectionWaiting(c.reconnects ? 1000 : 50), c.reconnects);
        if (c.reconnects) {
            EXPECT_TRUE(discord.accept());
        }
    }
}

TEST(DiscordRpc, RetryDelayDoublesUpToTheLongest) {
    struct Case {
        DiscordRpc::Retry retry;
        int failures;
        std::chrono::milliseconds delay;
    } cases[] = {
        {{500ms, 60s}, 1, 500ms}, {{500ms, 60s}, 2, 1000ms},    {{500ms, 60s}, 3, 2000ms},
        {{500ms, 60s}, 8, 60s},   {{500ms, 60s}, 1000000, 60s}, {{0ms, 0ms}, 5, 0ms},
    };
    // The first failure waits the shortest delay and each further one doubles it: the third gives
    // 500 * 2 * 2 = 2000 ms. The eighth would give 500 * 128 = 64000 ms and is held at 60 s. A
    // million failures must give the same limit without overflowing, and a zero delay stays zero.
    for (const Case& c : cases)
        EXPECT_EQ(DiscordRpc::retryDelay(c.retry, c.failures), c.delay) << c.failures;
}

TEST(DiscordRpc, UpdateMadeWithNoClientArrivesOnceOneListens) {
    FakeDiscord discord(kId);
    // The constructor already listens, so the socket has to be taken away to get a folder with no
    // client in it.
    discord.stopListening();
    Library library;
    library.start(discord, {0ms, 0ms}, false);
    DiscordRpc::presence(activity("Early"));
    DiscordRpc::process(); // nobody there: nothing reported
    EXPECT_TRUE(library.disconnects.empty());

    // Puts a new socket at the same path. The zero retry delay lets the very next process() find
    // it, and the update made earlier must have been kept until then.
    discord.listen();
    DiscordRpc::process();
    ASSERT_TRUE(discord.accept());
    discord.sendReady();
    DiscordRpc::process();
    auto early = discord.readActivity();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->text("/args/activity/details"), "Early");
}
