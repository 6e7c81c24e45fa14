#pragma once

#include "runtime/Binding.h"

#include <string>

// The result of stepping between difficulties: the new index and its display text.
class DifficultyChange : public rt::Object {
    RT_CLASS(DifficultyChange)
  public:
    DifficultyChange(int32_t difficulty, std::string text) : difficulty(difficulty), text(std::move(text)) {}
    int32_t difficulty;
    std::string text;
};
