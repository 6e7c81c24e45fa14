/*
 * Exposes the difficulty step result to scripts, defaulting to index 0 and empty text.
 */
#include "source/progress/DifficultyChange.h"

RT_REFLECT(DifficultyChange, "DifficultyChange", "DifficultyChange") {
    b.ctor<int32_t, std::string>({0, std::string()})
        .field("difficulty", &DifficultyChange::difficulty)
        .field("text", &DifficultyChange::text);
}
