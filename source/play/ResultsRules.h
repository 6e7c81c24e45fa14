#pragma once

#include <optional>
#include <string>

// The results screen's choices over plain values: its music and tempo, the girlfriend's reaction,
// the next pose of the player's loop and when each line appears.
class ResultsRules {
  public:
    static constexpr double goodAccuracy = 65;

    struct Music {
        const char* file; // without the audio extension
        double bpm;
    };
    static Music music(double accuracy);
    // True: she dances; false: she plays "sad".
    static bool gfCheers(double accuracy);
    // The direction the player sings next from its current animation, or none (it keeps the pose).
    // Below 65 % the loop runs on the miss poses, each sung as a miss.
    static std::optional<int32_t> nextPose(const std::string& currentAnimation, double accuracy);

    struct Reveal {
        bool score = false, rating = false, choices = false;
    };
    static Reveal reveal(int32_t beat);
};
