// Reads a generated 2 MB chart with our tolerant reader and with RapidJSON (strict) and prints the
// time ratio. Measure in a Release build without sanitizers:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUOVEL_BENCH=ON && cmake --build
//   build/bench build/bench/bench/json/json_bench [chart.json]
#include "runtime/Array.h"
#include "runtime/Json.h"
#include "runtime/Record.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace {

constexpr int kSections = 200;
constexpr int kNotesPerSection = 50;
constexpr int kRounds = 50;

// The shape the chart editor writes: a "song" record whose "notes" are sections of note arrays.
std::string makeChart() {
    std::mt19937 rng(7);
    auto notes = rt::make<rt::Array>();
    const double stepMs = 15000 / 150.5; // a sixteenth at 150.5 BPM: times carry long fractions
    for (int s = 0; s < kSections; ++s) {
        auto sectionNotes = rt::make<rt::Array>();
        for (int n = 0; n < kNotesPerSection; ++n) {
            double step = s * 16 + n * 16 / kNotesPerSection;
            double hold = rng() % 5 ? 0.0 : (1 + rng() % 8) * stepMs;
            // The five entries the chart editor writes: time, note data, hold, alt animation, lift.
            sectionNotes->push(
                rt::Array::of({step * stepMs, int32_t(rng() % 8), hold, rng() % 10 == 0, false}));
        }
        notes->push(rt::Record::of({{"sectionNotes", sectionNotes},
                                    {"lengthInSteps", 16},
                                    {"typeOfSection", 0},
                                    {"mustHitSection", s % 3 != 0},
                                    {"bpm", 150.5},
                                    {"changeBPM", s % 50 == 0},
                                    {"altAnim", false},
                                    {"altAnimNum", 0}}));
    }
    auto song = rt::Record::of({{"song", "Benchmark"},
                                {"notes", notes},
                                {"bpm", 150.5},
                                {"needsVoices", true},
                                {"speed", 2.4},
                                {"player1", "bf"},
                                {"player2", "dad"},
                                {"stage", "stage"},
                                {"uiType", "normal"}});
    return rt::stringifyJson(rt::Record::of({{"song", song}}));
}

double millisecondsOf(const std::function<void()>& read) {
    auto start = std::chrono::steady_clock::now();
    read();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

size_t countOurNotes(const rt::Value& chart) {
    size_t count = 0;
    for (auto& section : chart.get("song").get("notes").asArray()->items())
        count += section.get("sectionNotes").asArray()->size();
    return count;
}

size_t countRapidNotes(const rapidjson::Document& chart) {
    size_t count = 0;
    for (auto& section : chart["song"]["notes"].GetArray())
        count += section["sectionNotes"].Size();
    return count;
}

} // namespace

int main(int argc, char** argv) {
    std::string text;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "json_bench: cannot read %s\n", argv[1]);
            return 1;
        }
        std::stringstream buf;
        buf << in.rdbuf();
        text = buf.str();
    } else {
        text = makeChart();
    }
    // The writer's layout is already strict JSON, so both readers get the same bytes.
    size_t ourNotes = 0, rapidNotes = 0;
    auto ourRead = [&] { ourNotes = countOurNotes(rt::parseJson(text)); };
    auto rapidRead = [&] {
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseDefaultFlags>(text.data(), text.size());
        if (doc.HasParseError()) {
            std::fprintf(stderr, "json_bench: RapidJSON rejects the text at offset %zu\n",
                         doc.GetErrorOffset());
            std::exit(1);
        }
        rapidNotes = countRapidNotes(doc);
    };
    // Rounds alternate between the readers, so a busy machine slows both alike; the best round counts.
    double ours = 1e300, rapid = 1e300;
    for (int i = 0; i < kRounds; ++i) {
        ours = std::min(ours, millisecondsOf(ourRead));
        rapid = std::min(rapid, millisecondsOf(rapidRead));
    }
    if (ourNotes != rapidNotes) {
        std::fprintf(stderr, "json_bench: the readers disagree: %zu vs %zu notes\n", ourNotes, rapidNotes);
        return 1;
    }
    std::printf("chart: %.2f MB, %zu notes\n", text.size() / 1e6, ourNotes);
    std::printf("ours: %.3f ms  RapidJSON: %.3f ms  (best of %d)\n", ours, rapid, kRounds);
    std::printf("ratio ours/RapidJSON: %.2f (target at most 2.0)\n", ours / rapid);
    return 0;
}
