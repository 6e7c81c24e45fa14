/*
 * Opens a picked file and tests it before a wizard uses it: size first, then the content that its
 * kind calls for, read by the engine's own header check, decoder or atlas parsers. The handle that
 * passed the tests is the one returned, so the caller need not open the path again. A failure at
 * any step is thrown as an rt::Error that starts with the name of the form field.
 */
#include "source/editors/PickCheck.h"

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/audio/OggDecoder.h"
#include "engine/render/BitmapData.h"
#include "engine/render/ImageLimits.h"
#include "runtime/Error.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Up to count bytes from the start of the open file.
std::vector<uint8_t> head(const FileSystem::OpenFile& file, const std::string& pick, int64_t count) {
    std::vector<uint8_t> bytes(size_t(std::min(count, file.size)));
    size_t got = 0;
    while (got < bytes.size()) {
        // pread takes its own offset and leaves the file position alone, so the checks do not move
        // the handle that open returns.
        ssize_t n = pread(file.fd.get(), bytes.data() + got, bytes.size() - got, off_t(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw rt::Error(pick + ": cannot read the file: " + std::strerror(errno));
        // The file may have shrunk since its size was taken; the resize below then drops the
        // unread tail.
        if (n == 0) break;
        got += size_t(n);
    }
    bytes.resize(got);
    return bytes;
}

// Ogg Vorbis keeps its three headers at the start; a megabyte holds them with room to spare.
constexpr int64_t kOggHeadBytes = int64_t(1) << 20;

void checkAtlas(const std::string& text, const std::string& pick, PickCheck::Kind kind) {
    // The frames are cut against a one-pixel stand-in: only the description is checked here.
    rt::Value stand(rt::make<BitmapData>(1, 1));
    auto frames = kind == PickCheck::Kind::SparrowAtlas
                      ? FlxAtlasFrames::fromSparrow(stand, text, pick)
                      : FlxAtlasFrames::fromSpriteSheetPacker(stand, text, pick);
    if (frames->frames.empty()) throw rt::Error(pick + ": the atlas holds no frames");
}

} // namespace

std::string PickCheck::sizeText(int64_t bytes) {
    static const char* units[] = {"bytes", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    size_t unit = 0;
    // Stops at the last unit, so larger sizes stay in TB. 1536 bytes becomes 1.5 and prints as
    // "1.5 KB"; 2048 becomes 2 and prints without a decimal.
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f %s" : "%.1f %s", value, units[unit]);
    return text;
}

void PickCheck::checkKind(const FileSystem::OpenFile& file, const std::string& pick, Kind kind) {
    switch (kind) {
    case Kind::Any:
        return;
    case Kind::Png: {
        auto bytes = head(file, pick, int64_t(ImageLimits::kPngHeaderBytes));
        ImageLimits::checkPngHeader(bytes.data(), bytes.size(), pick);
        return;
    }
    case Kind::OggVorbis: {
        auto bytes = std::make_shared<const std::vector<uint8_t>>(head(file, pick, kOggHeadBytes));
        // Constructing the decoder is the whole check; no samples are asked for.
        OggDecoder decoder(bytes, pick);
        return;
    }
    case Kind::SparrowAtlas:
    case Kind::PackerAtlas: {
        auto bytes = head(file, pick, file.size);
        checkAtlas(std::string(bytes.begin(), bytes.end()), pick, kind);
        return;
    }
    }
}

FileSystem::OpenFile PickCheck::open(const std::string& what, const std::string& pick, Kind kind) {
    try {
        FileSystem::OpenFile file = FileSystem::openRegular(pick);
        // Tested before checkKind, because an atlas is read into memory whole.
        if (file.size > kMostBytes)
            throw rt::Error(pick + " is " + sizeText(file.size) + "; a pick may be at most " +
                            sizeText(kMostBytes));
        checkKind(file, pick, kind);
        return file;
    } catch (const rt::Error& e) {
        throw rt::Error(what + ": " + e.what());
    }
}

std::string PickCheck::readWhole(const std::string& what, const std::string& pick) {
    // Stays outside the try below: open has already put what in front of its errors, and catching
    // them here would add it twice. Kind::Any skips the content check but keeps the size limit,
    // which bounds the buffer.
    FileSystem::OpenFile file = open(what, pick, Kind::Any);
    try {
        auto bytes = head(file, pick, file.size);
        return std::string(bytes.begin(), bytes.end());
    } catch (const rt::Error& e) {
        throw rt::Error(what + ": " + e.what());
    }
}
