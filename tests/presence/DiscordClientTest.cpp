#include "FakeDiscord.h"

#include "source/core/DiscordClient.h"
#include "source/core/DiscordRpc.h"

#include "runtime/Json.h"

#include <gtest/gtest.h>

namespace {

constexpr double kNow = 1700000000123.0;

rt::Value record(const char* details, rt::Value state, rt::Value key, bool start, double end,
                 rt::Value text) {
    return DiscordClient::presenceRecord(details, state, key, start, end, text, kNow);
}

// Drives the library until a frame arrives at the fake client (the library sends on process()).
bool readFrame(FakeDiscord& discord, uint32_t& op, std::string& json) {
    DiscordRpc::process();
    return discord.read(op, json);
}

} // namespace

TEST(DiscordPresence, TimestampsAndDefaults) {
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
        rt::Value p = record("Playing", "Hard", rt::Value(), c.start, c.endMs, rt::Value());
        EXPECT_EQ(p.get("startTimestamp").asInt(), c.startTs) << c.start << " " << c.endMs;
        EXPECT_EQ(p.get("endTimestamp").asInt(), c.endTs) << c.start << " " << c.endMs;
        EXPECT_EQ(p.get("largeImageKey").asString(), DiscordClient::defaultLargeImageKey);
        EXPECT_EQ(p.get("largeImageText").asString(), "Shits");
    }
    rt::Value given = record("Menus", rt::Value(), "icon", false, 0, "Hover");
    EXPECT_TRUE(given.get("state").isNull());
    EXPECT_EQ(given.get("largeImageKey").asString(), "icon");
    EXPECT_EQ(given.get("largeImageText").asString(), "Hover");
}

TEST(DiscordPresence, HandshakeReadyPresenceAndReconnect) {
    FakeDiscord discord;
    int disconnects = 0;
    bool ready = false;
    DiscordRpc::start({"12345",
                       [&] {
                           ready = true;
                           DiscordClient::onReady();
                       },
                       nullptr, [&](int, const std::string&) { ++disconnects; }});
    ASSERT_TRUE(discord.accept());
    uint32_t op = 99;
    std::string json;
    ASSERT_TRUE(discord.read(op, json));
    EXPECT_EQ(op, 0u);
    rt::Value hello = rt::parseJson(json);
    EXPECT_EQ(hello.get("v").asInt(), 1);
    EXPECT_EQ(hello.get("client_id").asString(), "12345");

    // Before ready the update waits; once ready it goes out first, then the menu presence.
    DiscordRpc::presence(record("Early", rt::Value(), rt::Value(), false, 0, rt::Value()));
    discord.write(1, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})");
    ASSERT_TRUE(readFrame(discord, op, json));
    EXPECT_TRUE(ready);
    rt::Value early = rt::parseJson(json);
    EXPECT_EQ(early.get("cmd").asString(), "SET_ACTIVITY");
    EXPECT_EQ(early.get("args").get("activity").get("details").asString(), "Early");
    ASSERT_TRUE(discord.read(op, json));
    rt::Value activity = rt::parseJson(json).get("args").get("activity");
    EXPECT_EQ(activity.get("details").asString(), "In the Menus");
    EXPECT_EQ(activity.get("assets").get("large_image").asString(), "jeepers");
    EXPECT_EQ(activity.get("assets").get("large_text").asString(), "Quovel Tarro Gorpel'");
    EXPECT_FALSE(activity.get("timestamps").isRecord());

    DiscordRpc::presence(record("Song", "Normal", rt::Value(), true, 90000, rt::Value()));
    ASSERT_TRUE(discord.read(op, json));
    rt::Value stamps = rt::parseJson(json).get("args").get("activity").get("timestamps");
    EXPECT_EQ(stamps.get("end").asInt() - stamps.get("start").asInt(), 90);

    discord.hangUp();
    DiscordRpc::process(); // notices the loss
    DiscordRpc::process(); // and connects again
    EXPECT_EQ(disconnects, 1);
    ASSERT_TRUE(discord.accept());
    ASSERT_TRUE(discord.read(op, json));
    EXPECT_EQ(op, 0u);
    DiscordRpc::shutdown();
}

TEST(DiscordPresence, NoClientIsSilent) {
    setenv("XDG_RUNTIME_DIR", "/nonexistent-quovel", 1);
    DiscordRpc::start({"1", nullptr, nullptr, nullptr});
    DiscordRpc::presence(record("Menus", rt::Value(), rt::Value(), false, 0, rt::Value()));
    DiscordRpc::process();
    DiscordRpc::shutdown();
    DiscordClient::initialize();
    DiscordClient::initialize(); // a second start is a no-op
    DiscordClient::shutdown();   // joins the worker
}
