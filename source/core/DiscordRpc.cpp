#include "source/core/DiscordRpc.h"

#include "source/core/DiscordIpc.h"

#include "runtime/Json.h"
#include "runtime/Record.h"

#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

struct State {
    std::mutex lock;
    DiscordRpc::Options options;
    DiscordIpc ipc;
    bool started = false;
    bool ready = false;
    // The latest activity not yet sent, as text: values are not shared between threads.
    std::string pending;
    int nonce = 0;
};

State& state() {
    static State* s = new State(); // the worker may still run while statics are destroyed
    return *s;
}

std::string text(const rt::Value& v) {
    return v.isNull() ? std::string() : v.toString();
}

std::string activityOf(const rt::Value& p) {
    auto activity = rt::make<rt::Record>();
    if (!p.get("state").isNull()) activity->set("state", text(p.get("state")));
    if (!p.get("details").isNull()) activity->set("details", text(p.get("details")));
    auto stamps = rt::make<rt::Record>();
    if (int32_t start = p.get("startTimestamp").asInt(); start != 0) stamps->set("start", start);
    if (int32_t end = p.get("endTimestamp").asInt(); end != 0) stamps->set("end", end);
    if (stamps->size()) activity->set("timestamps", rt::Value(stamps));
    auto assets = rt::make<rt::Record>();
    if (!p.get("largeImageKey").isNull()) assets->set("large_image", text(p.get("largeImageKey")));
    if (!p.get("largeImageText").isNull()) assets->set("large_text", text(p.get("largeImageText")));
    if (assets->size()) activity->set("assets", rt::Value(assets));
    return rt::stringifyJson(rt::Value(activity), false);
}

void sendActivity(State& s, const std::string& activity) {
    s.ipc.send(DiscordIpc::Frame, "{\"cmd\":\"SET_ACTIVITY\",\"args\":{\"pid\":" + std::to_string(getpid()) +
                                      ",\"activity\":" + activity + "},\"nonce\":\"" +
                                      std::to_string(++s.nonce) + "\"}");
}

bool connect(State& s) {
    if (!s.ipc.open()) return false;
    auto hello = rt::Record::of({{"v", 1}, {"client_id", s.options.clientID}});
    return s.ipc.send(DiscordIpc::Handshake, rt::stringifyJson(rt::Value(hello), false));
}

rt::Value parse(const std::string& json) {
    try {
        return rt::parseJson(json, "Discord message");
    } catch (const std::exception&) {
        return rt::Value();
    }
}

} // namespace

void DiscordRpc::start(Options options) {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.options = std::move(options);
    s.started = true;
    s.ready = false;
    connect(s);
}

void DiscordRpc::process() {
    State& s = state();
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard<std::mutex> hold(s.lock);
        if (!s.started) return;
        if (!s.ipc.isOpen()) {
            s.ready = false;
            connect(s);
        }
        while (auto m = s.ipc.poll()) {
            rt::Value msg = parse(m->json);
            if (m->opcode == DiscordIpc::Ping) {
                s.ipc.send(DiscordIpc::Pong, m->json);
            } else if (m->opcode == DiscordIpc::Close) {
                int code = msg.get("code").asInt();
                std::string why = text(msg.get("message"));
                s.ipc.close();
                if (s.options.onDisconnected)
                    callbacks.push_back([&s, code, why] { s.options.onDisconnected(code, why); });
            } else if (msg.get("evt").asString() == "READY") {
                s.ready = true;
                if (!s.pending.empty()) sendActivity(s, s.pending);
                s.pending.clear();
                if (s.options.onReady) callbacks.push_back([&s] { s.options.onReady(); });
            } else if (msg.get("evt").asString() == "ERROR") {
                rt::Value data = msg.get("data");
                int code = data.get("code").asInt();
                std::string why = text(data.get("message"));
                if (s.options.onError) callbacks.push_back([&s, code, why] { s.options.onError(code, why); });
            }
        }
        if (s.ready && !s.ipc.isOpen()) {
            s.ready = false;
            if (s.options.onDisconnected)
                callbacks.push_back([&s] { s.options.onDisconnected(0, "Connection lost"); });
        }
    }
    // Outside the lock: the ready callback updates the presence itself.
    for (auto& c : callbacks)
        c();
}

void DiscordRpc::presence(const rt::Value& record) {
    std::string activity = activityOf(record);
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    if (s.ready && s.ipc.isOpen())
        sendActivity(s, activity);
    else
        s.pending = std::move(activity);
}

void DiscordRpc::shutdown() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.started = false;
    s.ready = false;
    s.pending.clear();
    s.ipc.close();
}
