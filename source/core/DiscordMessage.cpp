/*
 * Turns handshake and activity data into JSON text and picks the event, code and message out of
 * JSON received. The builders stream into a buffer local to the call, and putActivity writes its
 * object inside the one setActivity holds open, so each StartObject needs its EndObject before the
 * text is taken. The functions share no state.
 */
#include "source/core/DiscordMessage.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void put(Writer& w, const char* key, const std::string& value) {
    w.Key(key);
    // The size goes along, so a zero byte inside the text does not cut it short.
    w.String(value.c_str(), rapidjson::SizeType(value.size()));
}

// Empty texts are left out: the client refuses an activity with an empty field.
void putText(Writer& w, const char* key, const std::string& value) {
    if (!value.empty()) put(w, key, value);
}

// Zero stands for a stamp that is not set, so its key is left out.
void putStamp(Writer& w, const char* key, int32_t seconds) {
    if (seconds == 0) return;
    w.Key(key);
    w.Int(seconds);
}

void putActivity(Writer& w, const DiscordActivity& a) {
    w.StartObject();
    if (a.state) putText(w, "state", *a.state);
    putText(w, "details", a.details);
    // Avoids an empty "timestamps" object: a start of 1700000000 with an end of 0 gives
    // {"start":1700000000}.
    if (a.startTimestamp != 0 || a.endTimestamp != 0) {
        w.Key("timestamps");
        w.StartObject();
        putStamp(w, "start", a.startTimestamp);
        putStamp(w, "end", a.endTimestamp);
        w.EndObject();
    }
    if (!a.largeImageKey.empty() || !a.largeImageText.empty()) {
        w.Key("assets");
        w.StartObject();
        putText(w, "large_image", a.largeImageKey);
        putText(w, "large_text", a.largeImageText);
        w.EndObject();
    }
    w.EndObject();
}

// The value passed in must be a JSON object, as HasMember requires; a missing key or a value that
// is not a string gives an empty text.
std::string textOf(const rapidjson::Value& object, const char* key) {
    return object.HasMember(key) && object[key].IsString() ? object[key].GetString() : std::string();
}

} // namespace

std::string DiscordMessage::handshake(const std::string& clientID) {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    w.Key("v");
    w.Int(1);
    put(w, "client_id", clientID);
    w.EndObject();
    return out.GetString();
}

// The nonce goes out as a string, so 7 is written as "7".
std::string DiscordMessage::setActivity(const DiscordActivity& activity, int pid, int nonce) {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    put(w, "cmd", "SET_ACTIVITY");
    w.Key("args");
    w.StartObject();
    w.Key("pid");
    w.Int(pid);
    w.Key("activity");
    putActivity(w, activity);
    w.EndObject();
    put(w, "nonce", std::to_string(nonce));
    w.EndObject();
    return out.GetString();
}

std::optional<DiscordMessage::Incoming> DiscordMessage::read(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;
    Incoming in;
    in.evt = textOf(doc, "evt");
    // Errors carry their code in "data"; a close frame carries it at the top.
    const rapidjson::Value& details = doc.HasMember("data") && doc["data"].IsObject() ? doc["data"] : doc;
    // A missing code, or one that does not fit an int, leaves the default 0.
    if (details.HasMember("code") && details["code"].IsInt()) in.code = details["code"].GetInt();
    in.message = textOf(details, "message");
    return in;
}
