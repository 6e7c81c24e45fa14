#include "source/core/DiscordIpc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string socketFolder() {
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "/tmp";
}

// Only a socket served by this same user is the Discord client; anyone else could read presence.
bool peerIsSameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
}

void putLe32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

uint32_t getLe32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return v;
}

constexpr uint32_t kMaxFrame = 64 * 1024;

} // namespace

bool DiscordIpc::open() {
    close();
    std::string folder = socketFolder();
    for (int i = 0; i < 10; ++i) {
        std::string path = folder + "/discord-ipc-" + std::to_string(i);
        sockaddr_un addr{};
        if (path.size() >= sizeof addr.sun_path) return false;
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && peerIsSameUser(fd)) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
}

bool DiscordIpc::send(uint32_t opcode, const std::string& json) {
    if (fd_ < 0) return false;
    std::string frame;
    putLe32(frame, opcode);
    putLe32(frame, uint32_t(json.size()));
    frame += json;
    size_t sent = 0;
    while (sent < frame.size()) {
        ssize_t n = ::send(fd_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            usleep(1000); // a full socket buffer drains quickly on a local socket
            continue;
        }
        if (n <= 0) {
            close();
            return false;
        }
        sent += size_t(n);
    }
    return true;
}

std::optional<DiscordIpc::Message> DiscordIpc::poll() {
    while (fd_ >= 0) {
        if (inbox_.size() >= 8) {
            uint32_t length = getLe32(inbox_, 4);
            if (length > kMaxFrame) {
                close();
                return std::nullopt;
            }
            if (inbox_.size() >= 8 + size_t(length)) {
                Message m{getLe32(inbox_, 0), inbox_.substr(8, length)};
                inbox_.erase(0, 8 + size_t(length));
                return m;
            }
        }
        char buf[4096];
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) {
            inbox_.append(buf, size_t(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return std::nullopt;
        close(); // the client went away
    }
    return std::nullopt;
}

void DiscordIpc::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    inbox_.clear();
}
