/*
 * Plays the Discord end of the connection over a Unix stream socket. Bytes pass through
 * readExactly into read, which cuts them into frames of an 8-byte header (opcode, then length,
 * both little-endian) and a JSON body; accept and readActivity then check what the frames say.
 * Wrong content is recorded as a test failure on the spot, so a helper can fail the test and still
 * return a frame. One peer is served at a time, and a descriptor of -1 means closed.
 */
#include "FakeDiscord.h"

#include <gtest/gtest.h>
#include <rapidjson/pointer.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A hang-up also makes the descriptor readable, so true means that recv will not block, not that
// data is there. A descriptor of -1 is ignored by poll and simply times out.
bool waitReadable(int fd, int waitMs) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, waitMs) == 1;
}

uint32_t le32(const uint8_t* b) {
    // The top byte is widened to unsigned first, since shifting a value of 128 or more by 24 would
    // overflow int. Bytes 1, 2, 0, 0 give 1 + 512 = 513.
    return b[0] | b[1] << 8 | b[2] << 16 | uint32_t(b[3]) << 24;
}

// Bounds the body read allocates on the strength of a length it was merely told.
constexpr uint32_t kLongestFrame = 64 * 1024;

} // namespace

std::string FakeDiscord::Frame::text(const char* pointer) const {
    const rapidjson::Value* v = rapidjson::Pointer(pointer).Get(doc);
    return v && v->IsString() ? v->GetString() : std::string();
}

std::optional<int> FakeDiscord::Frame::number(const char* pointer) const {
    const rapidjson::Value* v = rapidjson::Pointer(pointer).Get(doc);
    // Holds 32-bit values only: 1700000090 fits, anything above 2147483647 reads as absent.
    return v && v->IsInt() ? std::optional<int>(v->GetInt()) : std::nullopt;
}

bool FakeDiscord::Frame::has(const char* pointer) const {
    return rapidjson::Pointer(pointer).Get(doc) != nullptr;
}

FakeDiscord::FakeDiscord(std::string clientID) : clientID_(std::move(clientID)) {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char tmpl[] = "/tmp/fake-discord-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
    folder_ = tmpl;
    // Changes the environment of the whole process; the next fake overwrites it with its own
    // folder.
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    listen();
}

FakeDiscord::~FakeDiscord() {
    hangUp();
    // Must come before rmdir, which removes only an empty folder.
    stopListening();
    rmdir(folder_.c_str());
}

void FakeDiscord::listen() {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::string path = folder_ + "/discord-ipc-0";
    // The path is 38 characters long, within the 108 bytes Linux gives sun_path.
    std::strcpy(addr.sun_path, path.c_str());
    // The backlog lets the game's connect succeed before accept is called, which a test driving
    // both ends from one thread depends on.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 4) != 0)
        throw std::runtime_error("cannot listen on " + path);
}

void FakeDiscord::stopListening() {
    if (listener_ < 0) return;
    ::close(listener_);
    listener_ = -1;
    // Closing a Unix socket leaves its file behind, and a later bind to the same path would fail.
    unlink((folder_ + "/discord-ipc-0").c_str());
}

bool FakeDiscord::accept() {
    hangUp();
    if (!waitReadable(listener_, 1000)) return false;
    peer_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer_ < 0) return false;
    // Counted before the handshake is read, so a connection with a bad handshake counts too.
    ++connections_;
    std::optional<Frame> hello = read();
    if (!hello) return false;
    EXPECT_EQ(hello->opcode, 0u) << hello->json;
    EXPECT_EQ(hello->json, R"({"v":1,"client_id":")" + clientID_ + R"("})");
    return hello->opcode == 0;
}

bool FakeDiscord::connectionWaiting(int waitMs) {
    return waitReadable(listener_, waitMs);
}

// A stream may deliver a frame in pieces, so this loops until size bytes are in, waiting up to a
// second for each piece. *closed is set only if the end comes before the first byte; an end in the
// middle is a cut-off frame.
bool FakeDiscord::readExactly(void* to, size_t size, bool* closed) {
    auto* at = static_cast<char*>(to);
    for (size_t got = 0; got < size;) {
        if (!waitReadable(peer_, 1000)) return false;
        ssize_t n = ::recv(peer_, at + got, size - got, 0);
        if (n <= 0) {
            if (closed && got == 0) *closed = true;
            return false;
        }
        got += size_t(n);
    }
    return true;
}

std::optional<FakeDiscord::Frame> FakeDiscord::read() {
    uint8_t header[8];
    bool closed = false;
    if (!readExactly(header, sizeof header, &closed)) {
        // A hang-up between frames is a normal end and gives an empty result quietly; silence or
        // half a header fails the test.
        if (!closed) ADD_FAILURE() << "no whole frame header from the game";
        return std::nullopt;
    }
    Frame f;
    f.opcode = le32(header);
    uint32_t length = le32(header + 4);
    if (f.opcode > 4 || length > kLongestFrame) {
        ADD_FAILURE() << "bad frame header: opcode " << f.opcode << ", length " << length;
        return std::nullopt;
    }
    f.json.assign(length, '\0');
    if (!readExactly(f.json.data(), length)) {
        ADD_FAILURE() << "frame cut short: " << length << " bytes announced";
        return std::nullopt;
    }
    // A zero-length body gets this far, as there is nothing to wait for, and is then refused
    // because empty text is not JSON.
    f.doc.Parse(f.json.c_str(), f.json.size());
    if (f.doc.HasParseError() || !f.doc.IsObject()) {
        ADD_FAILURE() << "frame is not a JSON object: " << f.json;
        return std::nullopt;
    }
    return f;
}

std::optional<FakeDiscord::Frame> FakeDiscord::readActivity() {
    std::optional<Frame> f = read();
    if (!f) return std::nullopt;
    EXPECT_EQ(f->opcode, 1u) << f->json;
    EXPECT_EQ(f->text("/cmd"), "SET_ACTIVITY") << f->json;
    EXPECT_EQ(f->number("/args/pid"), int(getpid())) << f->json;
    EXPECT_TRUE(f->doc["args"]["activity"].IsObject()) << f->json;
    std::string nonce = f->text("/nonce");
    EXPECT_FALSE(nonce.empty()) << f->json;
    // nonces_ is kept across connections, so a nonce may not come back after a reconnect either.
    EXPECT_TRUE(nonces_.insert(nonce).second) << "nonce used twice: " << f->json;
    return f;
}

bool FakeDiscord::readUntilDetails(const std::string& details) {
    while (std::optional<Frame> f = readActivity())
        if (f->text("/args/activity/details") == details) return true;
    return false;
}

bool FakeDiscord::closedByGame() {
    for (;;) {
        if (!waitReadable(peer_, 1000)) return false;
        char byte;
        // Peeking leaves the byte in the stream, so readActivity still finds a whole header.
        // Frames sent before the close are checked one by one until the end shows up.
        ssize_t n = ::recv(peer_, &byte, 1, MSG_PEEK);
        // Linux reports a reset instead of an end when the game closes with data from here still
        // unread.
        if (n == 0 || (n < 0 && errno == ECONNRESET)) return true;
        if (n < 0 || !readActivity()) return false;
    }
}

void FakeDiscord::write(uint32_t opcode, const std::string& json) {
    std::string frame(8, '\0');
    uint32_t length = uint32_t(json.size());
    for (int i = 0; i < 4; ++i) {
        frame[size_t(i)] = char(opcode >> (8 * i));
        frame[size_t(4 + i)] = char(length >> (8 * i));
    }
    frame += json;
    // Without MSG_NOSIGNAL, writing to a peer that has closed would raise SIGPIPE and end the test
    // process. A failed assertion returns from this method only; the calling test goes on.
    ASSERT_EQ(::send(peer_, frame.data(), frame.size(), MSG_NOSIGNAL), ssize_t(frame.size()));
}

void FakeDiscord::sendReady() {
    write(1, R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1,"user":{"id":"1","username":"tester"}}})");
}

void FakeDiscord::hangUp() {
    if (peer_ >= 0) ::close(peer_);
    // Lets accept and the destructor call this whether or not a peer is connected.
    peer_ = -1;
}
