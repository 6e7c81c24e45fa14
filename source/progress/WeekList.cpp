/*
 * Turns the week list file into uniform Week values, whichever of the two layouts it uses. The
 * version picks the key that holds the weeks, and problem, count and week all go through that same
 * choice, so they agree on which layouts are known. The parsed root is passed from call to call
 * and nothing is cached here, so a caller sees a changed file only after reading it again.
 */
#include "source/progress/WeekList.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"

namespace {
// Stands in front of a layout 2 song list, so that splitHead removes this text and not the week's
// first real song.
constexpr const char* placeholder = ":flushed:";

std::string textOf(const rt::Value& v, const std::string& otherwise) {
    return v.isNull() ? otherwise : v.toString();
}

std::vector<std::string> textsOf(const rt::Value& list) {
    return CoolUtil::texts(rt::Ref<rt::Array>(list.asArray()));
}

// The head and its copies leave the list; the rest are the songs, in order.
void splitHead(const std::vector<std::string>& list, WeekList::Week& week) {
    if (list.empty()) return;
    // Comparison is with the first item throughout: a, b, a, c gives heads a, a and songs b, c.
    for (const auto& item : list)
        (item == list.front() ? week.heads : week.songs).push_back(item);
}

int32_t colorOf(const rt::Value& v) {
    if (v.isNull()) return WeekList::defaultColor;
    // Only a missing colour gets the default; one given as text, or as another non-number, becomes
    // 0.
    return v.isNumber() ? v.asInt() : 0;
}
} // namespace

rt::Value WeekList::read() {
    std::string path = JsonFile::fileOf(basePath);
    if (!QTBAssets::exists(path)) {
        RT_LOG(std::string(basePath) + ": no week list (.json or .jsonc); no weeks");
        return rt::Value();
    }
    return JsonFile::read(path);
}

rt::Value WeekList::readOrLog() {
    try {
        rt::Value root = read();
        // A missing file has been logged by read already, so a null root skips problem, which
        // would log a second line for it.
        std::string wrong = root.isNull() ? "" : problem(root);
        if (!wrong.empty()) RT_LOG(JsonFile::fileOf(basePath) + ": " + wrong + "; no weeks");
        // The root is returned even when problem found a fault; for a record with an unknown
        // version or no list under its key, count then gives 0.
        return root;
    } catch (const rt::Error& e) {
        RT_LOG(std::string(e.what()) + "; no weeks");
    }
    return rt::Value();
}

std::string WeekList::problem(const rt::Value& root) {
    if (!root.isRecord()) return std::string("the root is ") + root.typeName() + ", not an object";
    rt::Value given = root.get("version");
    // Absent or null is the first layout; every other value must be a number.
    const char* key = weeksKey(root);
    if (!key) {
        // Quotes set text apart from a number: the text "2" is refused while the number 2 is
        // accepted, and the message has to show which was given.
        std::string shown = given.isString() ? "\"" + given.toString() + "\"" : given.toString();
        return "version " + shown + " is neither 1 nor 2";
    }
    rt::Value list = root.get(key);
    if (!list.isArray())
        return std::string("`") + key + "` is " + (list.isNull() ? "missing" : list.typeName()) +
               ", not a list";
    return "";
}

int32_t WeekList::version(const rt::Value& root) {
    rt::Value v = root.get("version");
    if (v.isNull()) return parallelLayout;
    if (v.isBool()) return v.asBool() ? 1 : 0;
    // Anything that is neither absent, a boolean nor a number gives 0, which matches no layout.
    return v.isNumber() ? v.asInt() : 0;
}

const char* WeekList::weeksKey(const rt::Value& root) {
    switch (version(root)) {
    case parallelLayout:
        return "songs";
    case recordLayout:
        return "weeks";
    default:
        return nullptr;
    }
}

int32_t WeekList::count(const rt::Value& root) {
    const char* key = weeksKey(root);
    rt::Array* list = key ? root.get(key).asArray() : nullptr;
    return list ? list->length() : 0;
}

WeekList::Week WeekList::week(const rt::Value& root, int32_t position) {
    Week out;
    out.position = position;
    // An unknown layout returns a Week with its defaults and only the position set.
    if (!weeksKey(root)) return out;
    if (version(root) == parallelLayout) {
        auto at = [&](const char* key) {
            rt::Array* list = root.get(key).asArray();
            return list ? list->at(position) : rt::Value();
        };
        std::vector<std::string> list = textsOf(at("songs"));
        if (!list.empty()) out.animation = list.front();
        splitHead(list, out);
        out.title = textOf(at("weekNames"), "");
        std::vector<std::string> characters = textsOf(at("characters"));
        // Bounded by both sizes: a list with one name replaces just the first default, and names
        // past the third are ignored.
        for (size_t i = 0; i < characters.size() && i < out.characters.size(); ++i)
            out.characters[i] = characters[i];
        // Layout 1 is not read for a colour or flags, so those keep the defaults of Week.
        return out;
    }
    rt::Array* list = root.get("weeks").asArray();
    rt::Value record = list ? list->at(position) : rt::Value();
    std::vector<std::string> songs{placeholder};
    for (auto& song : textsOf(record.get("songs")))
        songs.push_back(song);
    splitHead(songs, out);
    out.animation = textOf(record.get("animation"), "");
    out.title = textOf(record.get("name"), "");
    // The order must match the defaults in Week::characters, since each key's index is also the
    // slot it fills and falls back to.
    const char* keys[] = {"dad", "bf", "gf"};
    for (size_t i = 0; i < out.characters.size(); ++i)
        out.characters[i] = textOf(record.get(keys[i]), out.characters[i]);
    out.color = colorOf(record.get("color"));
    out.flags = textsOf(record.get("flags"));
    out.visibleFlags = textsOf(record.get("visibleFlags"));
    return out;
}

std::vector<WeekList::Week> WeekList::weeks(const rt::Value& root) {
    std::vector<Week> out;
    // Entries are added in file order without gaps, so the index in the result equals the week's
    // position.
    for (int32_t i = 0, n = count(root); i < n; ++i)
        out.push_back(week(root, i));
    return out;
}

void WeekList::write(const rt::Value& root) {
    QTBAssets::saveContent(writePath(), CoolUtil::stringifyJson(root));
}
