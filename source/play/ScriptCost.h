#pragma once

#include <map>
#include <set>
#include <string>

// What the play state's scripts cost a frame, by file: a script whose calls take over slowFrameMs
// in every frame of a second of frames is named once in the log with its cost a frame, since a
// song that slows to a crawl otherwise says nothing of why.
class ScriptCost {
  public:
    static constexpr double slowFrameMs = 50;
    static constexpr double slowSpan = 1; // s of frames, each over slowFrameMs

    // A call of that file's script that took ms.
    void add(const std::string& file, double ms);
    // Closes the frame that lasted `elapsed` seconds of game time.
    void endFrame(double elapsed);

  private:
    struct Load {
        double frameMs = 0; // this frame's calls
        double slowFor = 0; // game time of the slow frames in a row, up to this one
        double slowMs = 0;  // their calls, together
        int slowFrames = 0;
    };
    std::map<std::string, Load> loads_;
    std::set<std::string> told_;
};
