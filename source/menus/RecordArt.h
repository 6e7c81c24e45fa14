#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Which art the vinyl record shows: per week, each part's own file when it exists, else the
// default one; and which medals a full-combo level earns.
class RecordArt {
  public:
    static constexpr const char* folder = "assets/images/campaign-ui-week/";

    struct Files {
        std::string disc; // the record, or the gold disc for a full combo
        std::string center;
        std::string shineImage;
        std::string shineAtlas;
        std::string sticker;
    };
    struct Medals {
        bool gold = false;
        bool shine = false;
        bool doubleShine = false;
        bool sticker = false;
    };

    static Medals medals(int32_t fcLevel);
    // Week -1 takes the default files without looking for the week's. The week's shine counts only
    // when both its image and its atlas exist.
    static Files files(int32_t week, bool gold, const std::function<bool(const std::string&)>& exists);
    // The week's file of that part ("record", "gold", "center", "almost"), else the default one.
    static std::string part(int32_t week, const std::string& name,
                            const std::function<bool(const std::string&)>& exists);
};
