/*
 * Validates a parsed character definition against tables of keys and stops at the first problem
 * with an error. The parsed value tells what is wrong, while the raw text is searched separately
 * to find the line to report. check runs the top-level keys first, then the animations, then the
 * optional death record, and each stage relies on the types proved by the one before. A separate
 * test reads a sheet's PNG header and returns the reason for a failure as text.
 */
#include "source/play/CharacterJson.h"

#include "engine/render/ImageLimits.h"
#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Record.h"
#include "source/core/Bytes.h"
#include "source/core/QTBAssets.h"

#include <algorithm>
#include <functional>

namespace {

using Rule = std::function<bool(const rt::Value&)>;

// One row of a key table. The expected text completes both messages, "is not a number" and "is
// missing (a number)", so it has to read well in each.
struct Key {
    const char* name;
    bool required;
    const char* expected;
    Rule valid;
};

bool isPair(const rt::Value& value) {
    const rt::Array* pair = value.asArray();
    return pair && pair->size() == 2 && pair->at(0).isNumber() && pair->at(1).isNumber();
}

bool isNames(const rt::Value& value) {
    const rt::Array* names = value.asArray();
    return names && names->size() > 0 &&
           std::all_of(names->items().begin(), names->items().end(),
                       [](const rt::Value& n) { return n.isString(); });
}

const std::vector<Key>& animationKeys() {
    // Built once on first use. Rows are checked in this order, so the earliest failing row is the
    // one reported.
    static const std::vector<Key> keys = {
        {"name", true, "a text", [](const rt::Value& v) { return v.isString(); }},
        {"prefix", true, "a text", [](const rt::Value& v) { return v.isString(); }},
        {"fps", true, "a number", [](const rt::Value& v) { return v.isNumber(); }},
        {"loop", true, "true or false", [](const rt::Value& v) { return v.isBool(); }},
        {"offset", false, "a pair of numbers [x, y]", isPair},
    };
    return keys;
}

const std::vector<Key>& definitionKeys() {
    // The "sheet" and "animations" rows must stay first and second, because deathKeys copies them
    // by index.
    static const std::vector<Key> keys = {
        {"sheet", true, "a text", [](const rt::Value& v) { return v.isString(); }},
        {"animations", true, "a list of animation records", [](const rt::Value& v) { return v.isArray(); }},
        {"dance", true, "a list of one or two animation names", isNames},
        {"singSteps", false, "a number", [](const rt::Value& v) { return v.isNumber(); }},
        {"gfEpicLevel", false, "a whole number", [](const rt::Value& v) { return v.isInt(); }},
        {"likeGf", false, "true or false", [](const rt::Value& v) { return v.isBool(); }},
        {"isPixel", false, "true or false", [](const rt::Value& v) { return v.isBool(); }},
        {"enemyColor", false, "a whole number", [](const rt::Value& v) { return v.isInt(); }},
        {"playerColor", false, "a whole number", [](const rt::Value& v) { return v.isInt(); }},
        {"camOffset", false, "a pair of numbers [x, y]", isPair},
        {"playerOffset", false, "a pair of numbers [x, y]", isPair},
        {"enemyOffset", false, "a pair of numbers [x, y]", isPair},
        {"followCam", false, "a pair of numbers [x, y]", isPair},
        {"death", false, "a record of a sheet and its animations",
         [](const rt::Value& v) { return v.isRecord(); }},
    };
    return keys;
}

// The game-over body's own sheet: the same two keys as the character's.
const std::vector<Key>& deathKeys() {
    static const std::vector<Key> keys = {definitionKeys()[0], definitionKeys()[1]};
    return keys;
}

// Where the file's `count`-th (from 0) key `"key":` stands, as "<file>:<line>", or the file alone; a
// text of the same letters (an animation named "dance") is not the key.
std::string placeOf(const std::string& text, const std::string& file, const std::string& key, size_t count) {
    std::string quoted = "\"" + key + "\"";
    // The search resumes one character past each hit, so skipped texts do not end it.
    for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
        size_t after = text.find_first_not_of(" \t\r\n", at + quoted.size());
        if (after == std::string::npos || text[after] != ':') continue;
        // The count drops only on real keys: with a count of 1 the first key is passed over and
        // the second is reported. The line is 1 plus the newlines before it.
        if (count-- == 0)
            return file + ":" + std::to_string(1 + std::count(text.begin(), text.begin() + long(at), '\n'));
    }
    return file;
}

// Holds references, so the text and file name must outlive it; check uses it only as a local.
struct Checker {
    const std::string& text;
    const std::string& file;

    void keys(const rt::Record& record, const std::vector<Key>& keys, const std::string& within,
              size_t occurrence) const {
        for (const Key& key : keys) {
            rt::Value value = record.get(key.name);
            // An optional key written as null passes just like one left out.
            if (value.isNull() && !key.required) continue;
            if (!value.isNull() && key.valid(value)) continue;
            // A missing key has no line of its own: its animation's name line stands for it.
            std::string place = !value.isNull() ? placeOf(text, file, key.name, occurrence)
                                : !within.empty() && std::string(key.name) != "name"
                                    ? placeOf(text, file, "name", occurrence)
                                    : file;
            throw rt::Error(place + ": " + within + "\"" + key.name + "\" " +
                            (value.isNull() ? std::string("is missing (") + key.expected + ")"
                                            : std::string("is not ") + key.expected));
        }
    }

    // Checks a sheet's animation records; the first is the file's `named`-th "name" key. Returns
    // the count of names after them.
    size_t animations(const rt::Record& sheet, const std::string& within, size_t named) const {
        // Dereferenced without a test, so keys must already have proved that "animations" is a
        // list.
        const rt::Array& list = *sheet.get("animations").asArray();
        for (size_t i = 0; i < list.size(); ++i) {
            const rt::Record* animation = list.at(i).asRecord();
            std::string at = within + "animation " + std::to_string(i + 1) + ": ";
            if (!animation)
                throw rt::Error(placeOf(text, file, "animations", named ? 1 : 0) + ": " + at +
                                "is not a record");
            // Names are counted across the whole text: after 5 character animations, the second
            // death animation looks for index 5 + 1 = 6, the seventh "name" key.
            keys(*animation, animationKeys(), at, named + i);
        }
        return named + list.size();
    }
};

} // namespace

void CharacterJson::check(const rt::Value& definition, const std::string& text, const std::string& file) {
    const rt::Record* record = definition.asRecord();
    if (!record) throw rt::Error(file + ": the character definition is not a record of keys");
    Checker checker{text, file};
    checker.keys(*record, definitionKeys(), "", 0);
    size_t named = checker.animations(*record, "", 0);
    // A death value of another type was already refused by the table, so a null pointer here means
    // the key is absent.
    if (const rt::Record* death = record->get("death").asRecord()) {
        // The 1 treats the character's own "sheet" and "animations" as the first in the text and
        // the death record's as the second.
        checker.keys(*death, deathKeys(), "death: ", 1);
        checker.animations(*death, "death: ", named);
    }
}

std::optional<std::string> CharacterJson::undecodableSheet(const std::string& png) {
    if (!QTBAssets::exists(png)) return std::nullopt;
    try {
        rt::Ref<Bytes> bytes = QTBAssets::getBytes(png);
        // Only the header is examined and no pixels are decoded, so damage further into the image
        // is not noticed here.
        ImageLimits::checkPngHeader(reinterpret_cast<const uint8_t*>(bytes->data.data()), bytes->data.size(),
                                    png);
    } catch (const rt::Error& e) {
        // An error while reading the bytes ends up here as well. Returning the text lets
        // prepareInterp log it and carry on with an empty sprite instead of failing.
        return std::string(e.what());
    }
    return std::nullopt;
}
