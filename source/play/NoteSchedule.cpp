#include "source/play/NoteSchedule.h"

#include "runtime/Log.h"
#include "source/play/ChartEntry.h"
#include "source/play/NoteKind.h"
#include "source/rules/SustainPieces.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

bool flagOf(const rt::Value& v) {
    if (v.isBool()) return v.asBool();
    return v.isNumber() && std::isfinite(v.asFloat()) && v.asInt() != 0;
}

NoteSchedule::Overrides overridesOf(const ChartEntry& e) {
    NoteSchedule::Overrides o;
    o.healMultiplier = e.number(5, 1);
    o.damageMultiplier = e.number(6, 1);
    o.consistentHealth = e.flag(7, false);
    o.timingMultiplier = e.number(8, 1);
    o.shouldBeSung = e.flag(9, true);
    o.ignoreHealthMods = e.flag(10, false);
    return o;
}

} // namespace

std::vector<NoteSchedule::Entry> NoteSchedule::plan(const rt::Value& chart, const Settings& s) {
    std::vector<Entry> out;
    const rt::Array* sections = chart.get("notes").asArray();
    if (!sections) return out;
    const bool mineToNuke = flagOf(chart.get("convertMineToNuke"));
    const int32_t sectionCount = sections->length();
    auto add = [&](Entry&& e) {
        e.prev = int32_t(out.size()) - 1;
        e.duoMode = s.duoMode;
        e.oppMode = s.opponentPlayer;
        e.funnyMode = s.demoMode;
        out.push_back(std::move(e));
    };
    for (int32_t si = 0; si < sectionCount; ++si) {
        rt::Value section = sections->at(si);
        const rt::Array* entries = section.get("sectionNotes").asArray();
        if (!entries) continue;
        const bool mustHit = flagOf(section.get("mustHitSection"));
        const bool sectionAlt = flagOf(section.get("altAnim"));
        for (int32_t ni = 0; ni < entries->length(); ++ni) {
            const rt::Array* raw = entries->at(ni).asArray();
            if (!raw) continue;
            ChartEntry e(*raw);
            Entry head;
            head.strumTime = e.number(0, 0) + s.offset;
            double data = e.number(1, 0);
            int32_t column = s.noteAmount ? int32_t(std::fmod(data, s.noteAmount)) : 0;
            head.mustPress = NoteKind::otherSide(data) ? !mustHit : mustHit;
            head.altNote = e.flag(3, false) || sectionAlt;
            std::optional<int32_t> alt = e.integer(3);
            head.altNum = alt ? *alt : (head.altNote ? 1 : 0);
            head.noteData = e.integer(1).value_or(0);
            // Only the note sees the nuke; the chart keeps its mine for the editor.
            if (mineToNuke) head.noteData = NoteKind::mineToNuke(head.noteData, s.noteAmount);
            head.liftFlag = e.flag(4, false);
            head.overrides = overridesOf(e);
            head.pixelFrame = e.text(11);
            head.sustainLength = e.number(2, 0);
            const double steps = head.sustainLength / s.stepCrochet;
            // What the pieces take from their head; the head itself is moved into the plan.
            const double headTime = head.strumTime, sustainLength = head.sustainLength;
            const bool mustPress = head.mustPress;
            const Overrides overrides = head.overrides;
            add(std::move(head));
            if (steps == 0 || std::isnan(steps)) continue;
            int32_t pieces = SustainPieces::count(sustainLength, s.stepCrochet, sectionCount);
            double last = std::floor(steps) + 1; // the loop's last k
            if (SustainPieces::begun(sustainLength, s.stepCrochet) > pieces) {
                RT_LOG("section " + std::to_string(si) + ", note " + std::to_string(ni) + ": a hold of " +
                       std::to_string(sustainLength) + " ms is cut to the chart's " + std::to_string(pieces) +
                       " steps");
                last = pieces + 1.0;
            }
            for (int64_t k = 0; k <= last; ++k) {
                Entry piece;
                piece.strumTime = headTime + s.stepCrochet * (k + 1);
                piece.noteData = column;
                piece.mustPress = mustPress;
                if (s.emuOsuLifts && k > std::min(steps, double(pieces))) {
                    piece.part = Part::LiftTail;
                    piece.liftFlag = true;
                } else if (k < pieces) {
                    piece.part = Part::Piece;
                    piece.overrides = overrides;
                } else {
                    continue;
                }
                add(std::move(piece));
            }
        }
    }
    return out;
}

std::vector<int32_t> NoteSchedule::spawnOrder(const std::vector<Entry>& entries) {
    std::vector<int32_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return entries[size_t(a)].strumTime < entries[size_t(b)].strumTime;
    });
    return order;
}
