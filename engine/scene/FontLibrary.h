#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

// Open fonts by name or path and size. A name registered with registerFont, then a file path
// (read through the file gate), then an embedded engine font id; anything else falls back to the
// default font.
class FontLibrary {
  public:
    static void registerFont(const std::string& name, const std::string& path);
    static TTF_Font* open(const std::string& nameOrPath, int size);

  private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::unique_ptr<std::string> bytes; // what a font read from a file decodes from
    };
    static std::map<std::string, std::string>& names();
    static std::map<std::pair<std::string, int>, OpenFont>& cache();
};
