#pragma once

#include <cstdint>
#include <string>

// A stand-in for the local Discord client: listens on discord-ipc-0 in a temporary folder that
// becomes $XDG_RUNTIME_DIR for the test.
class FakeDiscord {
  public:
    FakeDiscord();
    ~FakeDiscord();
    // Waits up to a second for the game to connect.
    bool accept();
    // Reads one frame (waits up to a second); false when none came.
    bool read(uint32_t& opcode, std::string& json);
    void write(uint32_t opcode, const std::string& json);
    void hangUp();

  private:
    std::string folder_;
    int listener_ = -1;
    int peer_ = -1;
};
