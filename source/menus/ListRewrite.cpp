/*
 * Saves a new order of categories, songs or weeks. Each public method runs its work through
 * logged, which turns an exception into a reason, and each reads the current list, changes it in
 * memory and leaves the writing to the last step. Weeks also gather the bytes of their title art,
 * since its file names carry the week's number.
 */
#include "source/menus/ListRewrite.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"
#include "source/menus/WeekRewrite.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/WeekList.h"

#include <optional>

namespace {

// An rt::Error's text becomes the reason unchanged, while another std::exception gets a prefix;
// success is the empty optional.
template <class F> ListRewrite::Failure logged(F body) {
    std::string reason;
    try {
        body();
        return std::nullopt;
    } catch (const rt::Error& e) {
        reason = e.what();
    } catch (const std::exception& e) {
        // Out of memory and the like end this save, never the program.
        reason = std::string("could not save: ") + e.what();
    }
    RT_LOG("sorting: " + reason + "; nothing more is written");
    return reason;
}

// Entry p of the result is list[order[p]]: order {2, 0} on [a, b, c] gives [c, a]. Entries the
// order leaves out are dropped, and a position outside the list is skipped, which moves the later
// ones up.
rt::Ref<rt::Array> reordered(const rt::Array& list, const std::vector<int32_t>& order) {
    auto out = rt::make<rt::Array>();
    for (int32_t position : order)
        if (position >= 0 && size_t(position) < list.size()) out->push(list.at(position));
    return out;
}

rt::Array& freeplayCategories(const rt::Value& list) {
    rt::Array* categories = list.asArray();
    if (!categories)
        throw rt::Error(JsonFile::fileOf(FreeplayList::basePath) + ": expected a list of categories");
    return *categories;
}

std::string artPath(int32_t week, const char* extension) {
    return ListRewrite::artBase + std::to_string(week) + extension;
}

} // namespace

ListRewrite::Failure ListRewrite::categories(const std::vector<int32_t>& order) {
    return logged([&] {
        rt::Value list = FreeplayList::read();
        FreeplayList::write(rt::Value(reordered(freeplayCategories(list), order)));
    });
}

ListRewrite::Failure ListRewrite::songs(const rt::Ref<rt::Array>& sorted, const std::string& category,
                                        int32_t position) {
    return logged([&] {
        rt::Value list = FreeplayList::read();
        rt::Array& categories = freeplayCategories(list);
        rt::Value target = categories.at(position);
        if (target.isNull() || FreeplayList::categoryName(target) != category) {
            target = rt::Value();
            for (const auto& candidate : categories.items())
                if (target.isNull() && FreeplayList::categoryName(candidate) == category) target = candidate;
        }
        // The record is the entry inside list, not a copy, so setting its songs changes what the
        // write below stores.
        if (rt::Record* record = target.asRecord()) record->set("songs", rt::Value(sorted));
        FreeplayList::write(list);
    });
}

ListRewrite::Failure ListRewrite::weeks(const std::vector<int32_t>& order) {
    return logged([&] {
        // Comes before the read, so that the list and art read below are what recovery leaves
        // behind.
        WeekRewrite::recover();
        rt::Value root = WeekList::read();
        rt::Record* record = root.asRecord();
        if (!record) throw rt::Error(WeekList::writePath() + ": no week list to rewrite");
        if (!WeekList::weeksKey(root)) {
            // Its weeks were never listed, so a rewrite could only lose them.
            RT_LOG(WeekList::writePath() + ": a week list of unknown version " +
                   root.get("version").toString() + " is left as it is");
            return;
        }
        // Everything is read before anything is written; art that stays at its number is not moved.
        std::vector<WeekRewrite::Move> moves;
        // Here p is the new number and order[p] the old one: with order {1, 0}, week1.png goes to
        // week0.png and week0.png to week1.png. In such a swap, writing one file before reading
        // the other would destroy its source.
        for (int32_t p = 0; p < int32_t(order.size()); ++p) {
            if (order[size_t(p)] == p) continue;
            for (const char* extension : {".png", ".xml"}) {
                std::string from = artPath(order[size_t(p)], extension);
                moves.push_back({artPath(p, extension), QTBAssets::exists(from)
                                                            ? std::optional(QTBAssets::getBytes(from)->data)
                                                            : std::nullopt});
            }
        }
        auto rewritten = record->copy();
        // These three lists run parallel, one index per week, so all must take the same order. The
        // record layout has a single list instead, and the null slots are skipped below.
        const char* lists[] = {"songs", "weekNames", "characters"};
        if (WeekList::version(root) == WeekList::recordLayout)
            lists[0] = "weeks", lists[1] = lists[2] = nullptr;
        for (const char* key : lists)
            if (rt::Array* list = key ? root.get(key).asArray() : nullptr)
                rewritten->set(key, rt::Value(reordered(*list, order)));
        WeekRewrite::apply(moves, rt::Value(rewritten));
    });
}
