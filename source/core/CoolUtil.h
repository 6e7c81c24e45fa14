#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"

#include <string>
#include <vector>

// Small shared helpers: trimmed text lists, JSON in and out, ranges, clamping, and the extension
// lists by which the file facade finds JSON files and scripts by base name.
class CoolUtil {
    RT_STATIC_CLASS(CoolUtil)
  public:
    // The reference frame rate: per-frame smoothing factors are scaled by fps / 60.
    static int32_t fps;
    // Shared lists: the file facade reads them on every lookup, so scripts may extend them.
    static rt::Ref<rt::Array>& HSCRIPT_EXT();
    static rt::Ref<rt::Array>& JSON_EXT();
    // The texts of such a list, in order.
    static std::vector<std::string> texts(const rt::Ref<rt::Array>& list);

    // The file's lines, trimmed; a byte-order mark at the start is dropped.
    static std::vector<std::string> coolTextFile(const std::string& path);
    static std::vector<std::string> coolDynamicTextFile(const std::string& path);
    // The text without leading and trailing spaces and codes 9 to 13.
    static std::string_view trim(std::string_view s);
    // The text's lines, each trimmed of spaces and codes 9 to 13.
    static std::vector<std::string> trimmedLines(std::string_view text);
    static std::vector<int32_t> numberArray(int32_t max, int32_t min = 0);
    // The value held between lower and upper; NaN in any argument gives NaN.
    static double clamp(double lower, double upper, double value);
    static rt::Value parseJson(const std::string& text);
    static std::string stringifyJson(const rt::Value& value, bool fancy = true);
};
