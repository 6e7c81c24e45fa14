/*
 * Turns files and text into trimmed lines, passes JSON both ways and offers small number helpers,
 * to C++ callers and scripts alike. coolTextFile reads through QTBAssets and leaves the splitting
 * to trimmedLines, which uses trim on the whole text and on each line. The two extension lists are
 * shared objects handed out by reference, so a script's change reaches later readers. The scoring
 * entries do no arithmetic here: they pass their arguments to HelperFunctions.
 */
#include "source/core/CoolUtil.h"

#include "runtime/Json.h"
#include "runtime/NumberText.h"
#include "runtime/Registry.h"
#include "source/core/QTBAssets.h"

int32_t CoolUtil::fps = 60;

// Built on first use: other classes' static initialisers may already look content up.
rt::Ref<rt::Array>& CoolUtil::HSCRIPT_EXT() {
    static rt::Ref<rt::Array> list = rt::Array::of({"hscript", "hxs"});
    return list;
}

rt::Ref<rt::Array>& CoolUtil::JSON_EXT() {
    static rt::Ref<rt::Array> list = rt::Array::of({"json", "jsonc"});
    return list;
}

std::vector<std::string> CoolUtil::texts(const rt::Ref<rt::Array>& list) {
    // A null list gives an empty result, which matters because scripts can replace the shared
    // lists.
    std::vector<std::string> out;
    if (list)
        for (auto& item : list->items())
            out.push_back(item.toString());
    return out;
}

namespace {

// Compares plain codes instead of calling isspace, so the locale has no say and the bytes of
// multi-byte UTF-8 characters are never trimmed.
bool isTrimmed(char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}

} // namespace

std::string_view CoolUtil::trim(std::string_view s) {
    while (!s.empty() && isTrimmed(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isTrimmed(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> CoolUtil::trimmedLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3); // written by Windows editors
    // Trimming the whole text first drops blank lines at both ends, so a final newline adds no
    // empty last line.
    text = trim(text);
    std::vector<std::string> lines;
    // Returns at least one line, as the last piece is added before the end is tested: empty text
    // gives one empty string. "a\r\n\r\nb" gives "a", "" and "b", because inner blank lines stay
    // and trim removes the carriage returns.
    for (;;) {
        size_t end = text.find('\n');
        lines.emplace_back(trim(text.substr(0, end)));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> CoolUtil::coolTextFile(const std::string& path) {
    return trimmedLines(QTBAssets::getText(path));
}

std::vector<std::string> CoolUtil::coolDynamicTextFile(const std::string& path) {
    return coolTextFile(path);
}

std::vector<int32_t> CoolUtil::numberArray(int32_t max, int32_t min) {
    std::vector<int32_t> out;
    // max itself is left out: numberArray(5, 2) gives 2, 3, 4, and a min at or above max gives an
    // empty list.
    for (int64_t i = min; i < max; ++i)
        out.push_back(int32_t(i));
    return out;
}

double CoolUtil::clamp(double lower, double upper, double value) {
    // The upper bound is applied last, so it wins when the bounds cross: clamp(5, 3, 4) goes to 5,
    // then to 3.
    return rt::mathMin(upper, rt::mathMax(lower, value));
}

rt::Value CoolUtil::parseJson(const std::string& text) {
    return rt::parseJson(text);
}

std::string CoolUtil::stringifyJson(const rt::Value& value, bool fancy) {
    return rt::stringifyJson(value, fancy);
}

namespace {
// The scoring helpers sit in the rules above core, so the forwards reach them by their class name.
rt::Value scoringHelper(std::string_view method, const rt::Args& args) {
    // Found by name at each call, so this file needs no include from the rules layer; if the class
    // is not registered, the error names the method that was asked for.
    const rt::ClassInfo* helpers = rt::Registry::findClass("HelperFunctions");
    if (!helpers) throw rt::Error("CoolUtil: no HelperFunctions class for " + std::string(method));
    return rt::Registry::classValue(*helpers).asObject()->callMethod(method, args);
}
} // namespace

RT_REFLECT(CoolUtil, "CoolUtil", "CoolUtil") {
    // The setters of the two lists assign through the returned reference, so they replace the
    // shared list itself, not a copy.
    b.staticField("fps", &CoolUtil::fps)
        .staticProperty(
            "HSCRIPT_EXT", [] { return CoolUtil::HSCRIPT_EXT(); },
            +[](rt::Ref<rt::Array> list) { CoolUtil::HSCRIPT_EXT() = list; })
        .staticProperty(
            "JSON_EXT", [] { return CoolUtil::JSON_EXT(); },
            +[](rt::Ref<rt::Array> list) { CoolUtil::JSON_EXT() = list; })
        .staticMethod("coolTextFile", &CoolUtil::coolTextFile)
        .staticMethod("coolDynamicTextFile", &CoolUtil::coolDynamicTextFile)
        .staticMethod("numberArray", &CoolUtil::numberArray, {0})
        .staticMethod("clamp", &CoolUtil::clamp)
        .staticMethod("parseJson", &CoolUtil::parseJson)
        .staticMethod("stringifyJson", &CoolUtil::stringifyJson, {true})
        // Forwards kept for scripts that reach the scoring helpers through CoolUtil.
        .staticMethod(
            "truncateFloat",
            +[](double number, int32_t precision) {
                return scoringHelper("truncateFloat", {number, precision}).asFloat();
            })
        .staticMethod(
            "erf", +[](double x) { return scoringHelper("erf", {x}).asFloat(); })
        .staticMethod(
            "getNotes", +[] { return scoringHelper("getNotes", {}).asInt(); })
        .staticMethod(
            "getHolds", +[] { return scoringHelper("getHolds", {}).asInt(); })
        .staticMethod(
            "getMapMaxScore", +[] { return scoringHelper("getMapMaxScore", {}).asInt(); })
        .staticMethod("wife3",
                      +[](double maxms, double ts) {
                          return scoringHelper("wife3", {maxms, ts}).asFloat();
                      },
                      {1.0});
}
