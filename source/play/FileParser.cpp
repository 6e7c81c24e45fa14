/*
 * Splits dialogue text into lines and builds one record per line. Marked-up text goes through
 * token tables: each row gives a delimiter, a record key and a converter, and readTokens runs the
 * rows against a line that shrinks as it is read. The colon layouts are split into pieces instead,
 * and the old one is filled out to the same keys as the marked-up one, so both share one shape.
 * Numbers are not range-checked here, and old-layout speakers can depend on the song PlayState
 * holds at the time of parsing.
 */
#include "source/play/FileParser.h"

#include "source/core/ListBound.h"
#include "source/play/DialogueFileValues.h"
#include "source/play/PlayState.h"
#include "source/play/RecordField.h"

#include <functional>
#include <vector>

namespace {

using V = DialogueFileValues;
using Reader = std::function<rt::Value(const std::optional<std::string>&)>;

// Keeps an absent token apart from an empty one: "||" gives an empty string, a missing token null.
rt::Value text(const std::optional<std::string>& value) {
    return value ? rt::Value(*value) : rt::Value();
}

// One row of a token table. The same character opens and closes the token, and read must cope with
// an empty optional, because a missing token is passed on to it as well.
struct Token {
    char delimiter;
    const char* key;
    Reader read;
};

// Only "\n" ends a line: a carriage return stays part of it.
std::vector<std::string> lines(const std::string& whole) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = whole.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(whole.substr(start, end - start));
    // The piece after the last newline is kept even when empty, so the result has at least one
    // element and all.front() is valid for empty text. "a\n" gives "a" and "".
    out.push_back(whole.substr(start));
    return out;
}

// Empty pieces are kept, so a leading separator puts the content at index 1: ":bf:Hi" becomes "",
// "bf" and "Hi".
std::vector<std::string> split(const std::string& line, char at) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t end; (end = line.find(at, start)) != std::string::npos; start = end + 1)
        pieces.push_back(line.substr(start, end - start));
    pieces.push_back(line.substr(start));
    return pieces;
}

// Reads the tokens in order into a record; returns what is left of the line.
std::string readTokens(std::string rest, const std::vector<Token>& tokens, rt::Record& into) {
    // Each readToken call shortens rest, so table order is reading order. A missing token still
    // sets its key, to what the converter gives for no text.
    for (const Token& token : tokens)
        into.set(token.key, token.read(V::readToken(rest, token.delimiter)));
    return rest;
}

// Row order must match the order of the settings in the first line of the file; a row inserted or
// moved shifts what the later rows read. The table is built on the first call and shared by
// reference afterwards.
const std::vector<Token>& defineTokens() {
    static const std::vector<Token> tokens = {
        {'[', "backgroundColorA", V::wholeNumber},
        {'[', "backgroundColorR", V::wholeNumber},
        {'[', "backgroundColorG", V::wholeNumber},
        {'[', "backgroundColorB", V::wholeNumber},
        {'|', "musicName", text},
        {'*', "musicVolume", V::wholeNumber},
        {'=', "characterScale", V::decimal},
        {'#', "dialogueBox", text},
        {'<', "fadeInTime", V::decimal},
        {'>', "fadeInLoop", V::wholeNumber},
        {'(', "fadeOutTime", V::decimal},
        {')', "fadeOutLoop", V::wholeNumber},
        {'{', "bgFIT", V::decimal},
        {'}', "bfFIL", V::wholeNumber},
        {'`', "textboxSprite", text},
        {'~', "acceptSound", text},
    };
    return tokens;
}

// The '!' delimiter serves both emotion and textColor. The emotion token has been cut off by the
// time textColor is read, so with both present their position alone tells them apart; moving
// either row would mix them up.
const std::vector<Token>& lineTokens() {
    static const std::vector<Token> tokens = {
        {':', "speaker", text},
        {'!', "emotion", text},
        {'[', "fontname", text},
        {']', "fontscale", V::wholeNumber},
        {'*', "musicVolume", V::wholeNumber},
        {'=', "shakeAmount", V::decimal},
        {'+', "shakeDuration", V::wholeNumber},
        {'-', "shakeDelay", V::wholeNumber},
        {'<', "flashDuration", V::wholeNumber},
        {'>', "flashDelay", V::wholeNumber},
        {';', "writingSpeed", V::decimal},
        {'|', "flipSides", V::flag},
        {'#', "dialogueBox", text},
        {'^', "dialogueSound", text},
        {'!', "textColor", V::colour},
        {'?', "textShadowColor", V::colour},
        {'.', "portraitColor", V::colour},
        {'~', "skipAfter", V::wholeNumber},
    };
    return tokens;
}

rt::Ref<rt::Record> parsed(rt::Ref<rt::Record> defines, rt::Ref<rt::Array> info) {
    return rt::Record::of({{"defines", rt::Value(defines)}, {"info", rt::Value(info)}});
}

} // namespace

rt::Ref<rt::Record> FileParser::parseAdvancedDialog(const std::string& whole) {
    std::vector<std::string> all = lines(whole);
    // This looks for the bracket anywhere in the first line. Empty text has none either, so it
    // takes the old route and yields a single line record with an empty speaker and null dialogue.
    if (all.front().find('[') == std::string::npos) return parseOldDialogAsAdvanced(whole);
    // The settings line takes one place in the list, hence the extra one: dialogue lines get the
    // same limit as in the old layout.
    ListBound::cut(all, ListBound::kMostEntries + 1, "dialogue", "lines");
    auto info = rt::make<rt::Array>();
    for (size_t i = 1; i < all.size(); ++i)
        info->push(rt::Value(readLine(all[i])));
    return parsed(readDefines(all.front()), info);
}

rt::Ref<rt::Record> FileParser::readDefines(const std::string& line) {
    auto defines = rt::make<rt::Record>();
    readTokens(line, defineTokens(), *defines);
    return defines;
}

rt::Ref<rt::Record> FileParser::readLine(const std::string& line) {
    auto record = rt::make<rt::Record>();
    std::string rest = readTokens(line, lineTokens(), *record);
    // What the tokens leave over is the spoken text, already trimmed by the last readToken. With
    // nothing left it is an empty string, not null.
    record->set("dialogue", rt::Value(rest));
    return record;
}

rt::Ref<rt::Record> FileParser::parseOldDialogAsAdvanced(const std::string& whole) {
    auto info = rt::make<rt::Array>();
    std::vector<std::string> all = lines(whole);
    // No extra place is needed here, since the old layout has no settings line and its first line
    // is dialogue too.
    ListBound::cut(all, ListBound::kMostEntries, "dialogue", "lines");
    for (const std::string& line : all)
        info->push(rt::Value(oldLine(line)));
    return parsed(oldDefines(), info);
}

// Takes the place of the settings line that the old layout lacks. The keys must stay in step with
// defineTokens; the fade times and loops, bgFIT and bfFIL equal the fallbacks in DialogueRanges.
rt::Ref<rt::Record> FileParser::oldDefines() {
    return rt::Record::of({{"backgroundColorA", rt::Value(178)},
                           {"backgroundColorR", rt::Value(179)},
                           {"backgroundColorG", rt::Value(223)},
                           {"backgroundColorB", rt::Value(216)},
                           {"musicName", rt::Value("lunchbox")},
                           {"musicVolume", rt::Value(1)},
                           {"characterScale", rt::Value(1.0)},
                           {"dialogueBox", rt::Value("classic")},
                           {"fadeInTime", rt::Value(0.83)},
                           {"fadeInLoop", rt::Value(5)},
                           {"fadeOutTime", rt::Value(0.2)},
                           {"fadeOutLoop", rt::Value(5)},
                           {"bgFIT", rt::Value(0.08)},
                           {"bfFIL", rt::Value(4)},
                           {"textboxSprite", rt::Value("hand_textbox")},
                           {"acceptSound", rt::Value("clickText")}});
}

// The second piece names the speaker and the third is the text, so ":bf:Hello" says "Hello" as the
// song's player1. Whatever stands before the first colon is ignored, and a new key in lineTokens
// needs a value here as well.
rt::Ref<rt::Record> FileParser::oldLine(const std::string& line) {
    std::vector<std::string> pieces = split(line, ':');
    std::string said = pieces.size() > 1 ? pieces[1] : std::string();
    rt::Value speaker;
    // "bf" and "dad" are roles looked up in the current song. Another name loses its first five
    // characters: "abcdegf" becomes "gf", and a name of five characters or fewer becomes empty.
    if (pieces.size() > 1 && said == "bf")
        speaker = recordField(PlayState::SONG, "player1");
    else if (pieces.size() > 1 && said == "dad")
        speaker = recordField(PlayState::SONG, "player2");
    else
        speaker = rt::Value(said.size() > 5 ? said.substr(5) : std::string());
    return rt::Record::of({{"speaker", speaker},
                           {"emotion", rt::Value("normal")},
                           {"fontname", rt::Value("Bazzle")},
                           {"fontscale", rt::Value(32)},
                           {"musicVolume", rt::Value(100)},
                           {"shakeAmount", rt::Value(0.0)},
                           {"shakeDuration", rt::Value(0)},
                           {"shakeDelay", rt::Value(0)},
                           {"flashDuration", rt::Value(0)},
                           {"flashDelay", rt::Value(0)},
                           {"writingSpeed", rt::Value(0.0)},
                           {"flipSides", rt::Value(false)},
                           {"dialogueBox", rt::Value("classic")},
                           {"dialogueSound", rt::Value("pixelText")},
                           {"textColor", V::colour(std::string("#FF3F2021"))},
                           {"textShadowColor", V::colour(std::string("#FFD89494"))},
                           {"portraitColor", rt::Value(-1)},
                           {"skipAfter", rt::Value(0)},
                           {"dialogue", pieces.size() > 2 ? rt::Value(pieces[2]) : rt::Value()}});
}

// The number of pieces picks the layout, and an empty mood reads as "normal". For example
// ":dad:angry::Hi" splits into five pieces and gives speaker "dad", speakermood "angry", boxmood
// "normal" and speech "Hi".
rt::Ref<rt::Array> FileParser::parseDialog(const std::string& whole) {
    auto out = rt::make<rt::Array>();
    auto orNormal = [](const std::string& mood) { return mood.empty() ? std::string("normal") : mood; };
    std::vector<std::string> all = lines(whole);
    ListBound::cut(all, ListBound::kMostEntries, "dialogue", "lines");
    for (const std::string& line : all) {
        std::vector<std::string> p = split(line, ':');
        std::string speaker, speech, speakermood, boxmood;
        if (p.size() == 3) {
            speaker = p[1], speakermood = boxmood = "normal", speech = p[2];
        } else if (p.size() == 4) {
            speaker = p[1], speakermood = orNormal(p[2]), speech = p[3];
        } else if (p.size() == 5) {
            speaker = p[1], speakermood = orNormal(p[2]), boxmood = orNormal(p[3]), speech = p[4];
        }
        // A line with any other number of pieces still adds a record, with its four strings empty,
        // so an index in the result is also the line's index in the text.
        out->push(rt::Value(rt::Record::of({{"speaker", rt::Value(speaker)},
                                            {"speech", rt::Value(speech)},
                                            {"speakermood", rt::Value(speakermood)},
                                            {"boxmood", rt::Value(boxmood)}})));
    }
    return out;
}

RT_REFLECT(FileParser, "FileParser", "FileParser") {
    b.staticMethod("parseAdvancedDialog", &FileParser::parseAdvancedDialog)
        .staticMethod("parseOldDialogAsAdvanced", &FileParser::parseOldDialogAsAdvanced)
        .staticMethod("parseDialog", &FileParser::parseDialog);
}
