/*
 * Checks an address and passes it to the replaceable launch function.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/platform/Process.h"
#include "runtime/Log.h"

#include <cctype>

std::function<bool(const std::vector<std::string>&)> UrlOpener::launch = &Process::spawnDetached;

bool UrlOpener::isWebAddress(const std::string& url) {
    std::string lower;
    for (size_t i = 0; i < url.size() && i < 8; ++i)
        lower += char(std::tolower(static_cast<unsigned char>(url[i])));
    size_t rest = lower.rfind("https://", 0) == 0 ? 8 : lower.rfind("http://", 0) == 0 ? 7 : 0;
    if (rest == 0 || rest == url.size()) return false;
    // No spaces or control characters: the whole text must be one address.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool UrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        RT_LOG("Not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // An accepted url starts with "http", so xdg-open cannot take it for an option.
    if (!launch({"xdg-open", url})) {
        RT_LOG("Could not open " + url + ": xdg-open could not be started");
        return false;
    }
    return true;
}
