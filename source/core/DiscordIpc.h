#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One connection to the local Discord client over its per-user socket ("discord-ipc-0" to "-9" in
// $XDG_RUNTIME_DIR, $TMPDIR or /tmp). Frames are a little-endian opcode and length, then JSON text.
// Never blocks: a frame the socket cannot take yet waits in the outbox, and no second frame is
// taken until it has gone.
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

    // The folder the Discord client puts its sockets in, from the environment.
    static std::string socketFolder();

    // Connects to the first socket in folder that answers and belongs to this user; false when none does.
    bool open(const std::string& folder);
    bool isOpen() const { return fd_ >= 0; }
    // True when nothing waits in the outbox, so send() will take a frame.
    bool idle() const { return outbox_.empty(); }
    // Queues one frame and writes what the socket takes now; false (frame not taken) when closed or
    // the previous frame is still going out.
    bool send(uint32_t opcode, const std::string& json);
    // Writes what the socket takes of the outbox. Closes the connection on a write error.
    void flush();
    // The next whole message if one has arrived. Closes the connection on a read error.
    std::optional<Message> poll();
    void close();

  private:
    int fd_ = -1;
    std::string inbox_;
    std::string outbox_;
};
