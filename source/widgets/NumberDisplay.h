#pragma once

#include "engine/scene/FlxText.h"
#include "source/widgets/SteppedNumber.h"

#include <optional>

// Right-aligned outlined text showing an adjustable number of the option and modifier pages.
class NumberDisplay : public FlxText, public SteppedNumber {
    RT_CLASS(NumberDisplay)
  public:
    static constexpr const char* font = "assets/fonts/vcr.ttf";

    explicit NumberDisplay(double x = 0, double y = 0, double defaultValue = 0, double precision = 1,
                           std::optional<double> lowerBound = std::nullopt,
                           std::optional<double> upperBound = std::nullopt);

  protected:
    void showText(const std::string& text) override { set_text(text); }
};
