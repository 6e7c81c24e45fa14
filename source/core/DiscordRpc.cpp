#include "source/core/DiscordRpc.h"

#include "source/core/DiscordIpc.h"
#include "source/core/DiscordMessage.h"

#include <algorithm>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Callbacks = std::vector<std::function<void()>>;

// No runtime values: the worker and the main thread share this under the lock, and nothing done
// under the lock waits on the socket.
struct State {
    std::mutex lock;
    DiscordRpc::Options options;
    DiscordIpc ipc;
    bool started = false;
    bool connected = false; // a connection was made and not yet reported lost
    bool ready = false;
    std::optional<DiscordActivity> pending;
    int nonce = 0;
    int failures = 0;
    Clock::time_point nextAttempt;
};

State& state() {
    static State* s = new State(); // never destroyed, so a call made while statics die is still safe
    return *s;
}

void retryLater(State& s) {
    s.nextAttempt = Clock::now() + DiscordRpc::retryDelay(s.options.retry, ++s.failures);
}

bool connect(State& s) {
    if (!s.ipc.open(s.options.socketFolder)) {
        retryLater(s);
        return false;
    }
    s.connected = true;
    s.ipc.send(DiscordIpc::Handshake, DiscordMessage::handshake(s.options.clientID));
    return true;
}

void disconnected(State& s, int code, const std::string& why, Callbacks& callbacks) {
    s.ipc.close();
    s.connected = false;
    s.ready = false;
    retryLater(s);
    if (auto report = s.options.onDisconnected)
        callbacks.push_back([report, code, why] { report(code, why); });
}

void sendPending(State& s) {
    if (!s.ready || !s.pending || !s.ipc.idle()) return;
    // A connection found gone while sending keeps the update for the next one.
    if (!s.ipc.send(DiscordIpc::Frame, DiscordMessage::setActivity(*s.pending, getpid(), s.nonce + 1)) ||
        !s.ipc.isOpen())
        return;
    ++s.nonce;
    s.pending.reset();
}

void handle(State& s, const DiscordIpc::Message& m, Callbacks& callbacks) {
    auto in = DiscordMessage::read(m.json);
    if (m.opcode == DiscordIpc::Ping) {
        s.ipc.send(DiscordIpc::Pong, m.json); // dropped when the socket is busy; the next ping gets one
    } else if (m.opcode == DiscordIpc::Close) {
        disconnected(s, in ? in->code : 0, in ? in->message : std::string(), callbacks);
    } else if (in && in->evt == "READY") {
        s.ready = true;
        s.failures = 0;
        if (auto ready = s.options.onReady) callbacks.push_back(ready);
    } else if (in && in->evt == "ERROR") {
        if (auto report = s.options.onError)
            callbacks.push_back([report, code = in->code, why = in->message] { report(code, why); });
    }
}

void pump(State& s, Callbacks& callbacks) {
    if (!s.ipc.isOpen()) {
        if (s.connected) disconnected(s, 0, "Connection lost", callbacks); // a send found it gone
        if (Clock::now() < s.nextAttempt || !connect(s)) return;
    }
    s.ipc.flush();
    while (auto m = s.ipc.poll())
        handle(s, *m, callbacks);
    sendPending(s);
    if (!s.ipc.isOpen() && s.connected) disconnected(s, 0, "Connection lost", callbacks);
}

} // namespace

std::chrono::milliseconds DiscordRpc::retryDelay(const Retry& retry, int failures) {
    std::chrono::milliseconds delay = retry.first;
    for (int i = 1; i < failures && delay < retry.longest && delay.count() > 0; ++i)
        delay *= 2;
    return std::min(delay, retry.longest);
}

void DiscordRpc::start(Options options) {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.ipc.close();
    s.options = std::move(options);
    s.started = true;
    s.connected = false;
    s.ready = false;
    s.failures = 0;
    s.nextAttempt = Clock::time_point();
}

void DiscordRpc::process() {
    State& s = state();
    Callbacks callbacks;
    {
        std::lock_guard<std::mutex> hold(s.lock);
        if (s.started) pump(s, callbacks);
    }
    // Outside the lock: the ready callback updates the presence itself.
    for (auto& c : callbacks)
        c();
}

void DiscordRpc::presence(const DiscordActivity& activity) {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.pending = activity;
    s.ipc.flush();
    sendPending(s);
}

void DiscordRpc::shutdown() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.ipc.close();
    s.started = false;
    s.connected = false;
    s.ready = false;
    s.pending.reset();
}
