#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One connection to the local Discord client over its per-user socket ("discord-ipc-0" to "-9" in
// $XDG_RUNTIME_DIR, $TMPDIR or /tmp). Frames are a little-endian opcode and length, then JSON text.
class DiscordIpc {
  public:
    enum Opcode : uint32_t { Handshake = 0, Frame = 1, Close = 2, Ping = 3, Pong = 4 };
    struct Message {
        uint32_t opcode;
        std::string json;
    };

    DiscordIpc() = default;
    DiscordIpc(const DiscordIpc&) = delete;
    DiscordIpc& operator=(const DiscordIpc&) = delete;
    ~DiscordIpc() { close(); }

    // Connects to the first socket that answers and belongs to this user; false when none does.
    bool open();
    bool isOpen() const { return fd_ >= 0; }
    bool send(uint32_t opcode, const std::string& json);
    // The next whole message if one has arrived; never blocks. Closes the connection on a read error.
    std::optional<Message> poll();
    void close();

  private:
    int fd_ = -1;
    std::string inbox_;
};
