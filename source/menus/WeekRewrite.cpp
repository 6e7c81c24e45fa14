/*
 * Replaces a set of files and the week list so that an interruption at any point can be finished
 * or undone later. apply records an intent, stages the new bytes, marks the intent as replacing
 * and passes it to finish; recover reads an intent left on disk and calls finish or drop. Both
 * work from the intent file alone, so they need nothing from the run that wrote it.
 */
#include "source/menus/WeekRewrite.h"

#include "runtime/Array.h"
#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/CoolUtil.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"
#include "source/progress/WeekList.h"

namespace {

constexpr const char* staging = "staging";
constexpr const char* replacing = "replacing";

std::string stagedOf(const std::string& path) {
    return path + ".next";
}

void writeIntent(const char* state, const std::vector<WeekRewrite::Move>& moves, const rt::Value& list) {
    auto entries = rt::make<rt::Array>();
    for (const auto& move : moves) {
        auto entry = rt::Record::of({{"to", rt::Value(move.to)}});
        // Without this key the move is a deletion, which is how finish and drop tell the two kinds
        // apart.
        if (move.bytes) entry->set("staged", rt::Value(stagedOf(move.to)));
        entries->push(rt::Value(entry));
    }
    auto intent =
        rt::Record::of({{"state", rt::Value(state)}, {"moves", rt::Value(entries)}, {"list", list}});
    QTBAssets::saveContent(WeekRewrite::intentPath, CoolUtil::stringifyJson(rt::Value(intent)));
}

template <class F> void eachMove(const rt::Value& intent, F body) {
    rt::Array* moves = intent.get("moves").asArray();
    if (!moves) throw rt::Error(std::string(WeekRewrite::intentPath) + ": no list of moves");
    for (const auto& move : moves->items())
        body(move.get("to").toString(), move.get("staged"));
}

} // namespace

void WeekRewrite::apply(const std::vector<Move>& moves, const rt::Value& list) {
    // Written before the first staged file, so a kill during staging leaves a record of which
    // files to drop.
    writeIntent(staging, moves, list);
    try {
        for (const auto& move : moves)
            if (move.bytes) QTBAssets::saveBytes(stagedOf(move.to), Bytes(*move.bytes));
    } catch (const rt::Error&) {
        // A failed cleanup is only logged, so that the caller gets the staging error that caused
        // it.
        try {
            drop(JsonFile::read(intentPath));
        } catch (const rt::Error& e) {
            RT_LOG(std::string(intentPath) + ": " + e.what());
        }
        throw;
    }
    // From here on the rewrite is whole on disk: a kill is finished by the next open.
    writeIntent(replacing, moves, list);
    finish(JsonFile::read(intentPath));
}

void WeekRewrite::finish(const rt::Value& intent) {
    eachMove(intent, [](const std::string& to, const rt::Value& staged) {
        if (staged.isNull()) {
            QTBAssets::deleteFile(to);
            return;
        }
        // Gone once its copy is in place; a rerun after a kill skips it.
        std::string from = staged.toString();
        if (!QTBAssets::exists(from)) return;
        // Copied and then deleted, so a kill between the two leaves the staged file in place and a
        // rerun just copies the same bytes again.
        QTBAssets::saveBytes(to, *QTBAssets::getBytes(from));
        QTBAssets::deleteFile(from);
    });
    WeekList::write(intent.get("list"));
    // Last of all, because while the intent exists recover will run these steps again.
    QTBAssets::deleteFile(intentPath);
}

void WeekRewrite::drop(const rt::Value& intent) {
    eachMove(intent, [](const std::string&, const rt::Value& staged) {
        // Caught for each file, so one that cannot be deleted does not keep the others from being
        // dropped.
        try {
            if (!staged.isNull()) QTBAssets::deleteFile(staged.toString());
        } catch (const rt::Error& e) {
            // Left beside the art, where nothing reads it; the next staging replaces it.
            RT_LOG(std::string(intentPath) + ": " + e.what());
        }
    });
    QTBAssets::deleteFile(intentPath);
}

void WeekRewrite::recover() {
    try {
        if (!QTBAssets::exists(intentPath)) return;
        rt::Value intent = JsonFile::read(intentPath);
        // Any state other than replacing counts as unfinished staging, when no target file has
        // been touched yet.
        if (intent.get("state").toString() == replacing) {
            RT_LOG(std::string(intentPath) + ": finishing a week rewrite that was cut short");
            finish(intent);
        } else {
            RT_LOG(std::string(intentPath) + ": dropping a week rewrite cut short before it began");
            drop(intent);
        }
    } catch (const rt::Error& e) {
        RT_LOG(std::string(intentPath) + ": the week rewrite left there cannot be finished: " + e.what());
    }
}
