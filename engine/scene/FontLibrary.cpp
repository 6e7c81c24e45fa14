#include "engine/scene/FontLibrary.h"

#include "engine/assets/EngineAssets.h"
#include "runtime/Error.h"
#include "runtime/Log.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>

std::map<std::string, std::string>& FontLibrary::names() {
    static auto* n = new std::map<std::string, std::string>();
    return *n;
}

std::map<std::pair<std::string, int>, TTF_Font*>& FontLibrary::cache() {
    // Never destroyed: fonts stay open for the whole run.
    static auto* c = new std::map<std::pair<std::string, int>, TTF_Font*>();
    return *c;
}

void FontLibrary::registerFont(const std::string& name, const std::string& path) {
    names()[name] = path;
}

TTF_Font* FontLibrary::open(const std::string& nameOrPath, int size) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        throw rt::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
    size = std::max(1, size);
    std::string source = nameOrPath;
    if (auto it = names().find(source); it != names().end()) source = it->second;
    std::error_code ec;
    bool onDisk = !source.empty() && std::filesystem::is_regular_file(source, ec);
    if (!onDisk && !EngineAssets::find(source)) source = EngineAssets::DEFAULT_FONT;
    auto key = std::make_pair(source, size);
    if (auto it = cache().find(key); it != cache().end()) return it->second;
    TTF_Font* font = nullptr;
    if (onDisk) {
        font = TTF_OpenFont(source.c_str(), size);
    } else if (auto* bytes = EngineAssets::find(source)) {
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, size);
    }
    if (!font && source != EngineAssets::DEFAULT_FONT) {
        RT_LOG("Font " + source + " cannot be read (" + TTF_GetError() + "); using the default font");
        return open(EngineAssets::DEFAULT_FONT, size);
    }
    if (!font) throw rt::Error(std::string("The default font cannot be read: ") + TTF_GetError());
    cache()[key] = font;
    return font;
}
