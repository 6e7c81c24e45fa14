/*
 * Looks for the suffixed file first, then the plain one, and returns an empty path when neither
 * exists.
 */
#include "source/play/PixelSound.h"

#include "runtime/Log.h"
#include "runtime/LogOnce.h"
#include "source/core/QTBAssets.h"

namespace {

void reportOnce(const std::string& missing, const std::string& fallback) {
    // The whole line is the key for logging once, so the same file with a different fallback is
    // reported again.
    std::string line = missing + " does not exist; " + fallback;
    if (rt::LogOnce::first(line)) RT_LOG(line);
}

} // namespace

std::string PixelSound::resolve(const std::string& base, const std::string& suffix,
                                const std::string& extension) {
    std::string wanted = base + suffix + extension;
    if (QTBAssets::exists(wanted)) return wanted;
    std::string plain = base + extension;
    // With an empty suffix both paths are the same, so a second lookup could not succeed.
    if (!suffix.empty() && QTBAssets::exists(plain)) {
        reportOnce(wanted, "using " + plain);
        return plain;
    }
    reportOnce(wanted, "nothing plays");
    return "";
}
