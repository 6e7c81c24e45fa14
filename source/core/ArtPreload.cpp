/*
 * Queues a decode job for each path that exists and is not yet cached, then moves the results into
 * the shared bitmap cache through store, from collect as jobs are done or from finish for all that
 * remain.
 */
#include "source/core/ArtPreload.h"

#include "engine/core/FlxG.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "runtime/Error.h"
#include "source/core/QTBAssets.h"

void ArtPreload::start(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (FlxG::bitmap->get(path) || !QTBAssets::exists(path)) continue;
        try {
            jobs_.emplace_back(path, std::make_unique<PngDecodeJob>(QTBAssets::getText(path), path));
        } catch (const rt::Error&) {
            // Left to the screen's own load, which names the fault.
        }
    }
}

void ArtPreload::store(const std::string& path, PngDecodeJob& job) {
    rt::Ref<BitmapData> bitmap = job.take();
    // Checked again because the path may have been cached while the job ran.
    if (bitmap && !FlxG::bitmap->get(path)) FlxG::bitmap->add(rt::Value(bitmap), false, path);
}

void ArtPreload::collect() {
    std::erase_if(jobs_, [this](auto& job) {
        if (!job.second->done()) return false;
        store(job.first, *job.second);
        return true;
    });
}

void ArtPreload::finish() {
    for (auto& [path, job] : jobs_)
        store(path, *job);
    jobs_.clear();
}
