/*
 * Pins the exact text DiscordMessage builds for the handshake and for SET_ACTIVITY, and the fields
 * it takes out of incoming messages. The outgoing side is compared as whole strings, so key order,
 * spacing and left-out parts count as much as the values. Both tests walk a table of cases and
 * need no connection.
 */
#include "source/core/DiscordMessage.h"

#include <gtest/gtest.h>

TEST(DiscordMessage, HandshakeAndActivityTexts) {
    EXPECT_EQ(DiscordMessage::handshake("12\"3"), R"({"v":1,"client_id":"12\"3"})");
    struct Case {
        DiscordActivity activity;
        std::string json;
    } cases[] = {
        {{std::nullopt, "Menus", "quovel", "Shits", 0, 0},
         R"({"details":"Menus","assets":{"large_image":"quovel","large_text":"Shits"}})"},
        {{"Hard", "Song", "icon", "", 1700000000, 1700000090},
         R"({"state":"Hard","details":"Song","timestamps":{"start":1700000000,"end":1700000090},)"
         R"("assets":{"large_image":"icon"}})"},
        // Empty texts are left out; a negative end is still an end.
        {{"", "Paused \"x\"", "", "", 0, -2}, R"({"details":"Paused \"x\"","timestamps":{"end":-2}})"},
    };
    // The same pid and nonce serve each case: 42 must come out as a bare number, 7 as the quoted
    // string "7".
    for (const Case& c : cases)
        EXPECT_EQ(DiscordMessage::setActivity(c.activity, 42, 7),
                  R"({"cmd":"SET_ACTIVITY","args":{"pid":42,"activity":)" + c.json + R"(},"nonce":"7"})");
}

TEST(DiscordMessage, ReadsEventsErrorsAndCloseFrames) {
    struct Case {
        std::string json;
        bool read;
        std::string evt;
        int code;
        std::string message;
    } cases[] = {
        {R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1}})", true, "READY", 0, ""},
        {R"({"cmd":"SET_ACTIVITY","evt":"ERROR","data":{"code":4000,"message":"bad \"activity\""}})", true,
         "ERROR", 4000, "bad \"activity\""},
        {R"({"code":4000,"message":"Invalid Client ID"})", true, "", 4000, "Invalid Client ID"},
        {R"({"evt":7,"code":"x"})", true, "", 0, ""},
        {"[1,2]", false, "", 0, ""},
        {R"({"evt":)", false, "", 0, ""},
        {"", false, "", 0, ""},
    };
    // A message is refused only when it is no JSON object. Fields of the wrong type fall back
    // instead: {"evt":7,"code":"x"} still reads, with an empty evt and code 0.
    for (const Case& c : cases) {
        std::optional<DiscordMessage::Incoming> in = DiscordMessage::read(c.json);
        ASSERT_EQ(in.has_value(), c.read) << c.json;
        // Refused cases have nothing to dereference.
        if (!in) continue;
        EXPECT_EQ(in->evt, c.evt) << c.json;
        EXPECT_EQ(in->code, c.code) << c.json;
        EXPECT_EQ(in->message, c.message) << c.json;
    }
}
