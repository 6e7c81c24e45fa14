/*
 * Reads the Song record section by section into head entries, and derives the pieces of a hold
 * from its head on demand. plan() stores where pieces and tails lie as step numbers, spawnOrder()
 * sorts the heads by time, nextPiece() finds the next occupied step and piece() builds the entry
 * for it. plan() and piece() need the same Settings, or pieces counted with one step length would
 * be timed with another. Sections and entries that are not arrays are skipped.
 */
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
    // The finite test comes first because NaN and infinity have no integer value; null and text
    // read as false.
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
            // fmod by zero gives NaN, which cannot be cast to an integer, so a count of zero falls
            // back to column 0.
            head.column = s.noteAmount ? int32_t(std::fmod(data, s.noteAmount)) : 0;
            head.mustPress = NoteKind::otherSide(data) ? !mustHit : mustHit;
            head.altNote = e.flag(3, false) || sectionAlt;
            std::optional<int32_t> alt = e.integer(3);
            // Without an integer in position 3, the flag alone decides between 1 and 0.
            head.altNum = alt ? *alt : (head.altNote ? 1 : 0);
            head.noteData = e.integer(1).value_or(0);
            // Only the note sees the nuke; the chart keeps its mine for the editor.
            if (mineToNuke) head.noteData = NoteKind::mineToNuke(head.noteData, s.noteAmount);
            head.liftFlag = e.flag(4, false);
            head.overrides = overridesOf(e);
            head.pixelFrame = e.text(11);
            head.sustainLength = e.number(2, 0);
            head.duoMode = s.duoMode;
            head.oppMode = s.opponentPlayer;
            head.funnyMode = s.demoMode;
            const double steps = head.sustainLength / s.stepCrochet;
            // A length of 0 gives 0 steps, or NaN when the step length is 0 too; neither makes a
            // hold.
            if (steps != 0 && !std::isnan(steps)) {
                head.pieces = SustainPieces::count(head.sustainLength, s.stepCrochet, sectionCount);
                double last = std::floor(steps) + 1; // the last step a lift tail may take
                if (SustainPieces::begun(head.sustainLength, s.stepCrochet) > head.pieces) {
                    RT_LOG("section " + std::to_string(si) + ", note " + std::to_string(ni) + ": a hold of " +
                           std::to_string(head.sustainLength) + " ms is cut to the chart's " +
                           std::to_string(head.pieces) + " steps");
                    // A cut hold gets its tail just past the cut, not where its full length would
                    // have ended.
                    last = head.pieces + 1.0;
                }
                // The release comes on the steps past the hold's end.
                if (s.emuOsuLifts && last >= 0) {
                    // With 3 pieces, a hold of 2.5 steps has one tail at step 3, while one of
                    // exactly 3 steps has it at step 4 and leaves step 3 empty.
                    head.tailsFrom =
                        int64_t(std::max(0.0, std::floor(std::min(steps, double(head.pieces))) + 1));
                    head.tailsTo = int64_t(last);
                }
            }
            out.push_back(std::move(head));
        }
    }
    return out;
}

std::vector<int32_t> NoteSchedule::spawnOrder(const std::vector<Entry>& heads) {
    std::vector<int32_t> order(heads.size());
    // Indices are sorted instead of the heads, so positions in plan()'s result stay valid.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return heads[size_t(a)].strumTime < heads[size_t(b)].strumTime;
    });
    return order;
}

// To walk a hold, start at 0 and pass the returned step plus one until nullopt. With 3 pieces and
// a tail at 4, asking for 3 jumps the gap to 4, and asking for 5 ends the walk.
std::optional<int64_t> NoteSchedule::nextPiece(const Entry& head, int64_t k) {
    if (k < head.pieces) return k;
    k = std::max(k, head.tailsFrom);
    if (k <= head.tailsTo) return k;
    return std::nullopt;
}

NoteSchedule::Entry NoteSchedule::piece(const Entry& head, int64_t k, const Settings& s) {
    Entry piece;
    piece.strumTime = pieceTime(head, k, s);
    // Only the bare column is passed on, so a piece of a mine or special head carries no kind
    // band.
    piece.noteData = head.column;
    piece.column = head.column;
    piece.mustPress = head.mustPress;
    if (k < head.pieces) {
        piece.part = Part::Piece;
        piece.overrides = head.overrides;
    } else {
        // A tail keeps the default overrides; the head's multipliers reach the pieces only.
        piece.part = Part::LiftTail;
        piece.liftFlag = true;
    }
    piece.duoMode = head.duoMode;
    piece.oppMode = head.oppMode;
    piece.funnyMode = head.funnyMode;
    return piece;
}

int64_t NoteSchedule::pieceCount(const Entry& head) {
    // The default range of 0 to -1 counts as 0 tails, and the clamp stops a more inverted range
    // from reducing the count.
    return head.pieces + std::max<int64_t>(0, head.tailsTo - head.tailsFrom + 1);
}
