#pragma once

#include "engine/scene/FlxSprite.h"

#include <string>

// The image of a rating ("sick" .. "miss") that pops up when a note is judged: from the chart's
// UI pack when it carries its own, else from the judgement pack (separate images, else a 1x6 or
// 2x6 sheet), else from the fallback set. A source that lacks the image is passed over with one
// log line per missing file; with no image anywhere the sprite stays blank.
class Judgement : public FlxSprite {
    RT_CLASS(Judgement)
  public:
    static constexpr const char* packRoot = "assets/images/judgements/";
    static constexpr const char* fallbackFolder = "assets/images/judgements/normal";

    Judgement(double x = 0, double y = 0, const std::string& rating = "sick",
              const std::string& pack = "normal", bool early = false, bool pixel = false);

    // The sheet cell of a rating: its row (0 "sick" .. 5 "miss", 0 for any other), doubled and
    // plus one for a late hit on the two-column sheet.
    static int32_t sheetCell(const std::string& rating, int32_t columns, bool early);

  private:
    // A judgement pack may hold sheets instead, so its missing image is not reported.
    bool loadSeparate(const std::string& folder, const std::string& rating, bool pixel, bool reportMissing);
    bool loadSheet(const std::string& folder, const std::string& rating, int32_t columns, bool early);
    bool loadImage(const std::string& path);
    void pixelScale();
};
