/*
 * Rates a hit by its time difference and looks the rating's name up in a small table, so "sick"
 * gives 350 points and "miss" takes 5.
 */
#include "source/play/ConvertScore.h"

#include "source/play/Ratings.h"

#include <array>
#include <string_view>

namespace {
struct Points {
    std::string_view rating;
    int32_t points;
};
constexpr std::array<Points, 6> pointsTable{{
    {"sick", 350},
    {"good", 200},
    {"bad", 0},
    {"shit", -300},
    {"wayoff", -400},
    {"miss", -5},
}};
} // namespace

int32_t ConvertScore::convertScore(double noteDiff) {
    std::string rating = Ratings::CalculateRating(noteDiff, 166);
    for (const Points& row : pointsTable)
        if (row.rating == rating) return row.points;
    // A rating name without a row scores nothing.
    return 0;
}

RT_REFLECT(ConvertScore, "ConvertScore", "ConvertScore") {
    b.staticMethod("convertScore", &ConvertScore::convertScore);
}
