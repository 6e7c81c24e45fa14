#include "source/rules/Song.h"

#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"
#include "source/rules/ChartCheck.h"
#include "source/rules/ChartDefaults.h"
#include "source/rules/LowerCase.h"

namespace {

std::string chartPath(const std::string& folder, const std::string& name) {
    // Without a folder the chart sits straight under assets/data/.
    return "assets/data/" + (folder.empty() ? "" : lowerCase(folder) + "/") + lowerCase(name) + ".json";
}

// The chart record of a parsed file; a file without one is no chart, and says which file it is.
rt::Ref<rt::Record> chartOf(const rt::Value& song, const std::string& path) {
    rt::Record* chart = song.asRecord();
    if (!chart) throw rt::Error(path + " is not a chart: it has no \"song\" record.");
    return rt::Ref<rt::Record>(chart);
}

// The fields the difficulty file brings to a chart whose presentation comes from the metadata file.
constexpr const char* difficultyKeys[] = {"notes", "bpm", "needsVoices", "speed"};

} // namespace

Song::Song(std::string song, rt::Ref<rt::Array> notes, int32_t bpm)
    : song(std::move(song)), notes(std::move(notes)), bpm(bpm) {}

rt::Value Song::parseJSONshit(const std::string& rawJson) {
    return CoolUtil::parseJson(rawJson).get("song");
}

rt::Value Song::loadFromJson(const std::string& chartName, const std::string& folder) {
    const std::string difficultyPath = chartPath(folder, chartName);
    const std::string metadataPath = folder.empty() ? std::string() : chartPath(folder, folder);
    const bool fromMetadata = !folder.empty() && chartName != folder && QTBAssets::exists(metadataPath);
    const std::string& path = fromMetadata ? metadataPath : difficultyPath;

    std::string text = std::string(CoolUtil::trim(QTBAssets::getText(path)));
    // Whatever follows the last "}" (an editor's stray bytes) is dropped before parsing.
    size_t close = text.rfind('}');
    if (close == std::string::npos) throw rt::Error(path + " is not a chart: it has no closing \"}\".");
    text.resize(close + 1);
    // Parsed under the file's own name, so a syntax error says which chart is broken.
    rt::Ref<rt::Record> chart = chartOf(JsonFile::parse(text, path).get("song"), path);
    ChartCheck::clean(*chart, path);
    ChartDefaults::fill(*chart);

    if (fromMetadata) {
        rt::Value difficulty =
            JsonFile::parse(std::string(CoolUtil::trim(QTBAssets::getText(difficultyPath))), difficultyPath)
                .get("song");
        rt::Ref<rt::Record> source = chartOf(difficulty, difficultyPath);
        ChartCheck::clean(*source, difficultyPath);
        // A key the difficulty file leaves out keeps the metadata file's value.
        for (const char* key : difficultyKeys)
            if (!source->get(key).isNull()) chart->set(key, source->get(key));
    }
    ChartCheck::emptyWithoutNotes(*chart, fromMetadata ? difficultyPath : path);
    return rt::Value(chart);
}

RT_REFLECT(Song, "Song", "Song") {
    b.ctor<std::string, rt::Ref<rt::Array>, int32_t>()
        .field("song", &Song::song)
        .field("notes", &Song::notes)
        .field("bpm", &Song::bpm)
        .field("needsVoices", &Song::needsVoices)
        .field("speed", &Song::speed)
        .field("player1", &Song::player1)
        .field("player2", &Song::player2)
        .field("stage", &Song::stage)
        .field("gf", &Song::gf)
        .field("isMoody", &Song::isMoody)
        .field("isSpooky", &Song::isSpooky)
        .field("cutsceneType", &Song::cutsceneType)
        .field("uiType", &Song::uiType)
        .field("isHey", &Song::isHey)
        .staticMethod("loadFromJson", &Song::loadFromJson, {""})
        .staticMethod("parseJSONshit", &Song::parseJSONshit);
}
