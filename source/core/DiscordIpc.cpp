/*
 * Exchanges framed messages with the local Discord client over a Unix socket, without waiting on
 * it. open tries ten numbered sockets, send puts one frame into outbox_ for flush to write as far
 * as the socket accepts, and poll gathers bytes in inbox_ until a frame is whole. A frame is an
 * opcode and a length, four bytes each, then the text. A failed read or write leads to close,
 * which empties both buffers, so a later open starts without leftovers.
 */
#include "source/core/DiscordIpc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Only a socket served by this same user is the Discord client; anyone else could read presence.
bool peerIsSameUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
}

// Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0.
void putLe32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

// The caller must make sure four bytes are there from at onward; poll does so by testing for the
// 8-byte header.
uint32_t getLe32(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return v;
}

// The largest payload poll accepts; a header that announces more closes the connection.
constexpr uint32_t kMaxFrame = 64 * 1024;

bool wouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

} // namespace

std::string DiscordIpc::socketFolder() {
    for (const char* var : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "/tmp";
}

bool DiscordIpc::open(const std::string& folder) {
    close();
    for (int i = 0; i < 10; ++i) {
        std::string path = folder + "/discord-ipc-" + std::to_string(i);
        sockaddr_un addr{};
        // The path must fit with its ending zero. The other numbers give paths of the same length,
        // so the search ends here.
        if (path.size() >= sizeof addr.sun_path) return false;
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        // Non-blocking from the start: a client too busy to accept is skipped, not waited for.
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return false;
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && peerIsSameUser(fd)) {
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    return false;
}

bool DiscordIpc::send(uint32_t opcode, const std::string& json) {
    // A new frame is refused while bytes of the last one are still queued. True means accepted,
    // not delivered.
    if (fd_ < 0 || !outbox_.empty()) return false;
    putLe32(outbox_, opcode);
    putLe32(outbox_, uint32_t(json.size()));
    outbox_ += json;
    flush();
    return true;
}

void DiscordIpc::flush() {
    while (fd_ >= 0 && !outbox_.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
        // would end the process.
        ssize_t n = ::send(fd_, outbox_.data(), outbox_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            outbox_.erase(0, size_t(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && wouldBlock(errno)) {
            return; // the rest goes on a later flush
        } else {
            close();
        }
    }
}

std::optional<DiscordIpc::Message> DiscordIpc::poll() {
    while (fd_ >= 0) {
        if (inbox_.size() >= 8) {
            uint32_t length = getLe32(inbox_, 4);
            if (length > kMaxFrame) {
                close();
                return std::nullopt;
            }
            // A 5-byte payload is whole once 13 bytes are buffered; bytes beyond that belong to
            // the next frame and stay for the next poll.
            if (inbox_.size() >= 8 + size_t(length)) {
                Message m{getLe32(inbox_, 0), inbox_.substr(8, length)};
                inbox_.erase(0, 8 + size_t(length));
                return m;
            }
        }
        char buf[4096];
        ssize_t n = ::recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0) {
            inbox_.append(buf, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && wouldBlock(errno)) return std::nullopt;
        close(); // the client went away
    }
    return std::nullopt;
}

void DiscordIpc::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    inbox_.clear();
    outbox_.clear();
}
