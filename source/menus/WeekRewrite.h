#pragma once

#include "runtime/Value.h"

#include <optional>
#include <string>
#include <vector>

// The weeks' rewrite as one unit that a kill cannot split. The new title art is first staged
// beside the old (each file's name and ".next"), an intent file then names every replacement and
// holds the new list, and only after that are the art files replaced and the list written; the
// intent goes last. The next open of the story menu or the sorting tool finishes a rewrite whose
// intent was complete and drops one cut short while staging, so every week keeps its own art.
class WeekRewrite {
  public:
    static constexpr const char* intentPath = "assets/data/storySonglist.intent.json";

    struct Move {
        std::string to;
        // None: the file is deleted, for a week that has no such file to bring along.
        std::optional<std::string> bytes;
    };
    // After recover(). Raises the facade's error naming the file; a failure while staging leaves
    // every file as it was.
    static void apply(const std::vector<Move>& moves, const rt::Value& list);
    // Whatever a killed rewrite left is finished or dropped; a failure is one log line.
    static void recover();

  private:
    static void finish(const rt::Value& intent);
    static void drop(const rt::Value& intent);
};
