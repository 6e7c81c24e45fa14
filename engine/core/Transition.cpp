#include "engine/core/Transition.h"

#include "engine/assets/EngineAssets.h"
#include "engine/atlas/FlxFramesCollection.h"
#include "engine/core/FlxG.h"
#include "engine/render/FlxBitmapFrontEnd.h"
#include "engine/scene/FlxCameraFrontEnd.h"
#include "engine/scene/FlxGradient.h"
#include "engine/scene/FlxSprite.h"
#include "runtime/NumberText.h"

#include <algorithm>
#include <cmath>

Transition::Transition(TransitionData* data) : data_(data) {
    build();
    // Above everything: the last camera.
    if (FlxG::cameras && !FlxG::cameras->list.empty()) set_cameras({FlxG::cameras->list.back()});
}

void Transition::build() {
    const FlxRect& r = *data_->region;
    if (data_->type == "tiles") {
        auto& td = *data_->tileData;
        FlxGraphic* tile = td.asset.isNull() ? FlxG::bitmap->add(rt::Value(EngineAssets::DIAMOND_TILE))
                                             : FlxG::bitmap->add(td.asset);
        tile->persist = true;
        int32_t tw = std::max(1, td.width), th = std::max(1, td.height);
        auto frames = FlxFramesCollection::fromGrid(tile, tw, th);
        for (double ty = r.y; ty < r.y + r.height; ty += th)
            for (double tx = r.x; tx < r.x + r.width; tx += tw) {
                auto s = rt::make<FlxSprite>(tx, ty);
                s->set_frames(frames.get());
                s->set_color(data_->color);
                s->scrollFactor->set(0, 0);
                add(s.get());
                tiles_.push_back(s);
            }
    } else {
        // A block of the colour; a sweeping fade leads with a gradient edge as long as the region,
        // so the solid half trails: the half that covers the region once the sweep is full.
        auto dir = data_->direction;
        bool sweep = dir->x != 0 || dir->y != 0;
        uint32_t solid = uint32_t(data_->color) | 0xFF000000u, clear = uint32_t(data_->color) & 0xFFFFFFu;
        int32_t w = std::clamp(rt::floatToInt(r.width), 0, BitmapData::maxSide),
                h = std::clamp(rt::floatToInt(r.height), 0, BitmapData::maxSide);
        // One pixel across the sweep (one pixel at all for a plain block), stretched over the
        // region: the image stays in memory while its state lives.
        rt::Ref<BitmapData> art;
        int32_t shownW = std::max(1, w), shownH = std::max(1, h);
        if (sweep && dir->y != 0) {
            shownH *= 2;
            art = FlxGradient::createGradientBitmapData(
                1, shownH, {int32_t(solid), int32_t(solid), int32_t(clear)}, 1, dir->y > 0 ? 90 : 270);
        } else if (sweep) {
            shownW *= 2;
            art = FlxGradient::createGradientBitmapData(
                shownW, 1, {int32_t(solid), int32_t(solid), int32_t(clear)}, 1, dir->x > 0 ? 0 : 180);
        } else {
            art = rt::make<BitmapData>(1, 1, true, int32_t(solid));
        }
        fade_ = rt::make<FlxSprite>(r.x, r.y);
        fade_->loadGraphic(rt::Value(art), false, 0, 0, true);
        fade_->setGraphicSize(shownW, shownH);
        fade_->updateHitbox();
        fade_->scrollFactor->set(0, 0);
        add(fade_.get());
    }
}

void Transition::setStatus(Status status) {
    status_ = status;
    time_ = 0;
    running_ = false;
    apply();
}

void Transition::start(Status status) {
    status_ = status;
    time_ = 0;
    running_ = true;
    apply();
}

double Transition::coverage() const {
    double t = data_->duration > 0 ? std::clamp(time_ / data_->duration, 0.0, 1.0) : 1.0;
    switch (status_) {
    case Status::IN:
        return t;
    case Status::OUT:
        return 1 - t;
    case Status::FULL:
        return 1;
    case Status::EMPTY:
    case Status::NONE:
        break;
    }
    return 0;
}

void Transition::apply() {
    double c = coverage();
    const FlxRect& r = *data_->region;
    if (fade_) {
        auto dir = data_->direction;
        if (dir->x == 0 && dir->y == 0) {
            fade_->set_alpha(c);
        } else if (dir->y != 0) {
            // Covering from the side the direction comes from; the block ends past the far edge.
            double span = r.height * 2;
            fade_->y = dir->y > 0 ? r.y - span + c * span : r.y + r.height - c * span;
        } else {
            double span = r.width * 2;
            fade_->x = dir->x > 0 ? r.x - span + c * span : r.x + r.width - c * span;
        }
        return;
    }
    // Tiles grow one after another along the direction.
    auto dir = data_->direction;
    double len = std::hypot(dir->x, dir->y);
    double ux = len > 0 ? dir->x / len : 0, uy = len > 0 ? dir->y / len : 1;
    double lo = 0, hi = 0;
    auto along = [&](const FlxSprite& s) { return (s.x - r.x) * ux + (s.y - r.y) * uy; };
    for (auto& s : tiles_)
        lo = std::min(lo, along(*s)), hi = std::max(hi, along(*s));
    for (auto& s : tiles_) {
        double pos = hi > lo ? (along(*s) - lo) / (hi - lo) : 0;
        double local = std::clamp(c * 2 - (status_ == Status::OUT ? 1 - pos : pos), 0.0, 1.0);
        int32_t last = s->get_numFrames() - 1;
        s->showFrame(int32_t(std::lround(local * last)));
    }
}

void Transition::update(double elapsed) {
    FlxSubState::update(elapsed);
    if (!running_) return;
    time_ += elapsed;
    apply();
    if (time_ >= data_->duration) {
        running_ = false;
        status_ = status_ == Status::IN ? Status::FULL : Status::EMPTY;
        apply();
        if (!finishCallback.isNull()) rt::callValue(finishCallback, {});
    }
}

void Transition::destroy() {
    finishCallback = rt::Value();
    tiles_.clear();
    fade_ = nullptr;
    FlxSubState::destroy();
}

RT_REFLECT(Transition, "Transition", "flixel.addons.transition.Transition") {
    b.parent<FlxSubState>()
        .ctor<TransitionData*>()
        .field("finishCallback", &Transition::finishCallback)
        .method("update", &Transition::update);
}
