#include "source/menus/ListRewrite.h"

#include "runtime/Error.h"
#include "runtime/Log.h"
#include "runtime/Record.h"
#include "source/core/JsonFile.h"
#include "source/core/QTBAssets.h"
#include "source/menus/FileBatch.h"
#include "source/progress/FreeplayList.h"
#include "source/progress/WeekList.h"

#include <optional>

namespace {

template <class F> bool logged(F body) {
    try {
        return body();
    } catch (const rt::Error& e) {
        RT_LOG(std::string("sorting: ") + e.what() + "; nothing more is written");
    }
    return false;
}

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

struct Art {
    std::string png;
    std::optional<std::string> xml;
};

std::string artPath(int32_t week, const char* extension) {
    return ListRewrite::artBase + std::to_string(week) + extension;
}

} // namespace

bool ListRewrite::categories(const std::vector<int32_t>& order) {
    return logged([&] {
        rt::Value list = FreeplayList::read();
        FreeplayList::write(rt::Value(reordered(freeplayCategories(list), order)));
        return true;
    });
}

bool ListRewrite::songs(const rt::Ref<rt::Array>& sorted, const std::string& category, int32_t position) {
    return logged([&] {
        rt::Value list = FreeplayList::read();
        rt::Array& categories = freeplayCategories(list);
        rt::Value target = categories.at(position);
        if (target.isNull() || FreeplayList::categoryName(target) != category) {
            target = rt::Value();
            for (const auto& candidate : categories.items())
                if (target.isNull() && FreeplayList::categoryName(candidate) == category) target = candidate;
        }
        if (rt::Record* record = target.asRecord()) record->set("songs", rt::Value(sorted));
        FreeplayList::write(list);
        return true;
    });
}

bool ListRewrite::weeks(const std::vector<int32_t>& order) {
    return logged([&] {
        rt::Value root = WeekList::read();
        rt::Record* record = root.asRecord();
        if (!record) throw rt::Error(WeekList::writePath() + ": no week list to rewrite");
        if (!WeekList::weeksKey(root)) {
            // Its weeks were never listed, so a rewrite could only lose them.
            RT_LOG(WeekList::writePath() + ": a week list of unknown version " +
                   root.get("version").toString() + " is left as it is");
            return true;
        }
        // Everything is read before anything is written.
        std::vector<Art> art;
        for (int32_t position : order) {
            std::string xml = artPath(position, ".xml");
            art.push_back({QTBAssets::getBytes(artPath(position, ".png"))->data,
                           QTBAssets::exists(xml) ? std::optional<std::string>(QTBAssets::getText(xml))
                                                  : std::nullopt});
        }
        auto rewritten = record->copy();
        const char* lists[] = {"songs", "weekNames", "characters"};
        if (WeekList::version(root) == WeekList::recordLayout)
            lists[0] = "weeks", lists[1] = lists[2] = nullptr;
        for (const char* key : lists)
            if (rt::Array* list = key ? root.get(key).asArray() : nullptr)
                rewritten->set(key, rt::Value(reordered(*list, order)));
        FileBatch batch;
        try {
            for (size_t p = 0; p < art.size(); ++p) {
                batch.write(artPath(int32_t(p), ".png"), art[p].png);
                // A week without a description must not pair with another week's left behind.
                if (art[p].xml)
                    batch.write(artPath(int32_t(p), ".xml"), *art[p].xml);
                else
                    batch.remove(artPath(int32_t(p), ".xml"));
            }
            // Last, and atomic: when it fails the list is as it was, and the art is put back.
            WeekList::write(rt::Value(rewritten));
        } catch (const rt::Error&) {
            batch.rollback();
            throw;
        }
        return true;
    });
}
