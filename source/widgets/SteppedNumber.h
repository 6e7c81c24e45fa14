#pragma once

#include <limits>
#include <string>

// A number that steps by `precision` between optional bounds and counts its steps from its start value;
// NumberDisplay shows it as text.
class SteppedNumber {
  public:
    double value = 0;
    double precision = 1;
    int32_t changedBy = 0;
    double useDefaultValue = 0;
    double lowerBound = -std::numeric_limits<double>::infinity();
    double upperBound = std::numeric_limits<double>::infinity();

    virtual ~SteppedNumber() = default;

    // The default is stored before the bounds are set, so a start outside them stands until changed.
    void start(double defaultValue, double step, double lower, double upper);

    double set_value(double x);
    void changeAmount(bool increase);
    void resetValues();

    static std::string plainText(double x);
    // Rounded half up to 3 decimals, so repeated float steps do not show their error.
    static std::string roundedText(double x);

  protected:
    virtual void showText(const std::string& text) = 0;
};
