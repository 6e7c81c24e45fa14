/*
 * Opens fonts on demand and keeps each one for the rest of the run. A request is resolved from
 * registered name to source, looked up in the cache, then read from a file or from the embedded
 * assets, with the default font as the last resort.
 */
#include "engine/scene/FontLibrary.h"

#include "engine/assets/EngineAssets.h"
#include "engine/platform/FileGate.h"
#include "runtime/Error.h"
#include "runtime/Log.h"

#include <SDL2/SDL_ttf.h>

#include <memory>
#include <set>

std::map<std::string, std::string>& FontLibrary::names() {
    static auto* n = new std::map<std::string, std::string>();
    return *n;
}

std::map<std::pair<std::string, int>, FontLibrary::OpenFont>& FontLibrary::cache() {
    // Never destroyed: fonts stay open for the whole run.
    static auto* c = new std::map<std::pair<std::string, int>, OpenFont>();
    return *c;
}

void FontLibrary::registerFont(const std::string& name, const std::string& path) {
    // Registering a name again replaces its path. The cache is keyed by path, so the next open
    // follows the new one.
    names()[name] = path;
}

TTF_Font* FontLibrary::open(const std::string& nameOrPath, int size) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw rt::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
    // Far past any text on screen; the font engine cannot open sizes much larger.
    constexpr int mostSize = 1000;
    if (size > mostSize) {
        // Each name and size pair is logged once, as text may ask for the same font over and over.
        static std::set<std::pair<std::string, int>> logged;
        if (logged.emplace(nameOrPath, size).second)
            RT_LOG("Font " + (nameOrPath.empty() ? std::string(EngineAssets::DEFAULT_FONT) : nameOrPath) +
                   ": size " + std::to_string(size) + " is above " + std::to_string(mostSize) + "; " +
                   std::to_string(mostSize) + " used");
        size = mostSize;
    }
    size = std::max(1, size);
    std::string source = nameOrPath;
    if (auto it = names().find(source); it != names().end()) source = it->second;
    // Built after the name and size are settled, so two names for one file share a font, and so do
    // sizes 1200 and 1000.
    auto key = std::make_pair(source, size);
    if (auto it = cache().find(key); it != cache().end()) return it->second.font;
    OpenFont opened;
    // A file is read through the gate and handed over from memory, which must outlive the font.
    try {
        // A refused read leaves bytes null, which sends the search on to the embedded fonts.
        if (!source.empty()) opened.bytes = std::make_unique<std::string>(FileGate::read(source));
    } catch (const FileGate::Refused&) {
    }
    const std::string* bytes = opened.bytes.get();
    const std::vector<uint8_t>* embedded = bytes ? nullptr : EngineAssets::find(source);
    if (!bytes && !embedded) {
        if (source == EngineAssets::DEFAULT_FONT) throw rt::Error("The default font is not embedded");
        return open(EngineAssets::DEFAULT_FONT, size);
    }
    SDL_RWops* memory = bytes ? SDL_RWFromConstMem(bytes->data(), int(bytes->size()))
                              : SDL_RWFromConstMem(embedded->data(), int(embedded->size()));
    // The 1 hands the stream to the font engine, which closes it. The memory behind it is not
    // copied and stays ours to keep.
    opened.font = TTF_OpenFontRW(memory, 1, size);
    if (!opened.font && source != EngineAssets::DEFAULT_FONT) {
        RT_LOG("Font " + source + " cannot be read (" + TTF_GetError() + "); using the default font");
        return open(EngineAssets::DEFAULT_FONT, size);
    }
    if (!opened.font) throw rt::Error(std::string("The default font cannot be read: ") + TTF_GetError());
    // Moving the entry moves only the pointer to the string, not its characters, so the font's
    // source address stays valid inside the map.
    return cache().emplace(key, std::move(opened)).first->second.font;
}
