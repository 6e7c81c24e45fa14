#include "FakeDiscord.h"

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
bool waitReadable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 1000) == 1;
}
} // namespace

FakeDiscord::FakeDiscord() {
    char tmpl[] = "/tmp/fake-discord-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    folder_ = tmpl;
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = folder_ + "/discord-ipc-0";
    std::strcpy(addr.sun_path, path.c_str());
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 4) != 0)
        throw std::runtime_error("cannot listen on " + path);
}

FakeDiscord::~FakeDiscord() {
    hangUp();
    ::close(listener_);
    unlink((folder_ + "/discord-ipc-0").c_str());
    rmdir(folder_.c_str());
}

bool FakeDiscord::accept() {
    if (!waitReadable(listener_)) return false;
    peer_ = ::accept(listener_, nullptr, nullptr);
    return peer_ >= 0;
}

bool FakeDiscord::read(uint32_t& opcode, std::string& json) {
    uint8_t header[8];
    size_t got = 0;
    while (got < 8) {
        if (!waitReadable(peer_)) return false;
        ssize_t n = ::recv(peer_, header + got, 8 - got, 0);
        if (n <= 0) return false;
        got += size_t(n);
    }
    opcode = header[0] | header[1] << 8 | header[2] << 16 | uint32_t(header[3]) << 24;
    uint32_t length = header[4] | header[5] << 8 | header[6] << 16 | uint32_t(header[7]) << 24;
    json.assign(length, '\0');
    got = 0;
    while (got < length) {
        if (!waitReadable(peer_)) return false;
        ssize_t n = ::recv(peer_, json.data() + got, length - got, 0);
        if (n <= 0) return false;
        got += size_t(n);
    }
    return true;
}

void FakeDiscord::write(uint32_t opcode, const std::string& json) {
    std::string frame(8, '\0');
    uint32_t length = uint32_t(json.size());
    for (int i = 0; i < 4; ++i) {
        frame[size_t(i)] = char(opcode >> (8 * i));
        frame[size_t(4 + i)] = char(length >> (8 * i));
    }
    frame += json;
    (void)::send(peer_, frame.data(), frame.size(), MSG_NOSIGNAL);
}

void FakeDiscord::hangUp() {
    if (peer_ >= 0) ::close(peer_);
    peer_ = -1;
}
