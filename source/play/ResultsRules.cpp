/*
 * Answers the results screen's questions from accuracy, animation name and beat alone, keeping no
 * state. Music, cheering and poses share the goodAccuracy bound, so exactly 65 counts as good in
 * all three.
 */
#include "source/play/ResultsRules.h"

#include <array>
#include <string_view>

namespace {
struct Step {
    std::string_view from;
    int32_t direction;
};
// Idle, up, right, down, left, then up again.
constexpr std::array<Step, 5> loop{
    {{"idle", 2}, {"singUP", 3}, {"singRIGHT", 1}, {"singDOWN", 0}, {"singLEFT", 2}}};
} // namespace

ResultsRules::Music ResultsRules::music(double accuracy) {
    if (accuracy >= goodAccuracy) return {"assets/music/goodScore", 150};
    if (accuracy >= 50) return {"assets/music/mehScore", 100};
    return {"assets/music/badScore", 100};
}

bool ResultsRules::gfCheers(double accuracy) {
    return accuracy >= goodAccuracy;
}

std::optional<int32_t> ResultsRules::nextPose(const std::string& current, double accuracy) {
    bool miss = accuracy < goodAccuracy;
    // Below the bound "singUPmiss" matches the singUP step and gives 3, while plain "singUP"
    // matches nothing; idle has no miss form.
    for (const Step& step : loop) {
        std::string name(step.from);
        if (miss && name != "idle") name += "miss";
        if (name == current) return step.direction;
    }
    return std::nullopt;
}

ResultsRules::Reveal ResultsRules::reveal(int32_t beat) {
    // Each flag holds on its own beat and is false again on the next.
    return {beat == 3, beat == 5, beat == 8};
}
