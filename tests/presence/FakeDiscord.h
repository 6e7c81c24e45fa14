#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

// A stand-in for the local Discord client: listens on discord-ipc-0 in a temporary folder that
// becomes $XDG_RUNTIME_DIR for the test, and checks every frame the game sends. Each connection
// must open with exactly the handshake of the expected application id; every later frame must be
// a whole, well-formed SET_ACTIVITY command from this process with a nonce not seen before.
class FakeDiscord {
  public:
    struct Frame {
        uint32_t opcode = 0;
        std::string json;
        rapidjson::Document doc;
        // The value at a JSON pointer such as "/args/activity/details"; empty or absent when missing.
        std::string text(const char* pointer) const;
        std::optional<int> number(const char* pointer) const;
        bool has(const char* pointer) const;
    };

    explicit FakeDiscord(std::string clientID);
    ~FakeDiscord();
    const std::string& folder() const { return folder_; }

    // Waits up to a second for the game to connect, then reads and checks its handshake.
    bool accept();
    // True when the game tries another connection within the wait.
    bool connectionWaiting(int waitMs);
    int connections() const { return connections_; }
    // Reads the next activity command (waits up to a second per frame); empty when none came.
    std::optional<Frame> readActivity();
    // Reads activities until one with these details arrives; false when the stream runs dry first.
    bool readUntilDetails(const std::string& details);
    // True when the game closes its end within a second (frames still on the way are checked).
    bool closedByGame();

    void write(uint32_t opcode, const std::string& json);
    void sendReady();
    void hangUp();
    void stopListening();
    void listen();

  private:
    // One frame, checked; empty (and the test failed) when it is malformed or none came in time.
    std::optional<Frame> read();
    // Waits for data; false on timeout, and *closed set when the game hung up.
    bool readExactly(void* to, size_t size, bool* closed = nullptr);

    std::string clientID_;
    std::string folder_;
    int listener_ = -1;
    int peer_ = -1;
    int connections_ = 0;
    std::set<std::string> nonces_;
};
