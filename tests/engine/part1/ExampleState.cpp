/*
 * Builds a demo scene without image files: it paints a sprite sheet, writes the matching atlas
 * text, and plays both on six sprites seen by two cameras. The sheet and the text must agree on
 * eight 56-pixel cells in one row. Once enough time has passed, update asks for the end state a
 * single time.
 */
#include "ExampleState.h"

#include "engine/atlas/FlxAtlasFrames.h"
#include "engine/core/FlxG.h"
#include "engine/scene/FlxCameraFrontEnd.h"

#include <cmath>
#include <sstream>

rt::Ref<BitmapData> ExampleState::makeSheet() {
    // Eight 64x64 frames; each a square turned a little further, trimmed by 4 pixels all round.
    auto sheet = rt::make<BitmapData>(8 * 56, 56, true, 0);
    for (int f = 0; f < 8; ++f) {
        // Eight steps of pi / 16 make a quarter turn, after which a square looks the same, so the
        // shape loops without a jump.
        double a = f * M_PI / 16;
        uint32_t hue[3] = {uint32_t(128 + 127 * std::cos(a * 2)), uint32_t(128 + 127 * std::sin(a * 2)), 200};
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 56; ++x) {
                double dx = x - 27.5, dy = y - 27.5;
                double rx = dx * std::cos(a) + dy * std::sin(a), ry = -dx * std::sin(a) + dy * std::cos(a);
                // A half side of 19 gives a half diagonal of about 26.9, under the 27.5 from the
                // centre to the outermost pixels, so no turn spills into the next cell.
                if (std::abs(rx) < 19 && std::abs(ry) < 19)
                    sheet->setPixel32(f * 56 + x, y,
                                      int32_t(0xFF000000u | (hue[0] << 16) | (hue[1] << 8) | hue[2]));
            }
    }
    return sheet;
}

std::string ExampleState::sheetXml() {
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"example.png\">\n";
    // The -4 offsets and the size of 64 give back the trimmed border: 56 + 2 * 4 = 64.
    for (int f = 0; f < 8; ++f)
        xml << "  <SubTexture name=\"spin" << (f < 10 ? "000" : "00") << f << "\" x=\"" << f * 56
            << "\" y=\"0\" width=\"56\" height=\"56\" frameX=\"-4\" frameY=\"-4\" frameWidth=\"64\" "
               "frameHeight=\"64\"/>\n";
    xml << "</TextureAtlas>\n";
    return xml.str();
}

ExampleState::ExampleState(double switchAfter)
    : FlxTransitionableState(nullptr, rt::make<TransitionData>("fade", int32_t(0xFF000000), 0.4)),
      switchAfter_(switchAfter) {}

void ExampleState::create() {
    FlxG::cameras->set_bgColor(int32_t(0xFF203040));
    auto frames = FlxAtlasFrames::fromSparrow(rt::Value(makeSheet()), sheetXml());
    for (int i = 0; i < 6; ++i) {
        auto s = rt::make<FlxSprite>(120 + i * 170, 250);
        s->set_frames(frames.get());
        // The sprites share one frame collection but differ in rate, 12 to 22 frames a second, and
        // in start frame, 0 to 5.
        s->animation->addByPrefix("spin", "spin", 12 + i * 2, true, false, false);
        s->animation->play("spin", false, false, i);
        s->scale->set(1.5, 1.5);
        s->angle = i * 15;
        s->set_alpha(0.5 + i * 0.1);
        s->antialiasing = true;
        add(s.get());
        dancers.push_back(s);
    }
    title = rt::make<FlxText>(0, 60, 0, "Quovel engine", 48);
    title->setFormat("", 48, int32_t(0xFFFFFFFF), rt::Value("center"),
                     borderStyleValue(FlxTextBorderStyle::OUTLINE), int32_t(0xFF000000), true);
    title->set_borderSize(3);
    // Centring uses the text's size at this moment, so it follows the font and border settings.
    title->screenCenter(FlxAxes::X);
    add(title.get());

    // A picture-in-picture view of the dancers at twice the size.
    zoomed = rt::make<FlxCamera>(880, 440, 360, 240, 2);
    zoomed->bgColor = int32_t(0xFF402020);
    // Centred on the first dancer (152, 282): scroll + view offset + half the view.
    zoomed->scroll->set(152 - 180, 282 - 120);
    FlxG::cameras->add(zoomed.get(), false);
    for (auto& s : dancers)
        s->set_cameras({FlxG::camera, zoomed});
    FlxTransitionableState::create();
}

void ExampleState::update(double elapsed) {
    FlxTransitionableState::update(elapsed);
    time_ += elapsed;
    // The time condition stays true once reached, so without switched_ each later update would
    // request another switch.
    if (!switched_ && time_ >= switchAfter_) {
        switched_ = true;
        FlxG::switchState(rt::make<ExampleEndState>());
    }
}

void ExampleEndState::create() {
    FlxG::cameras->set_bgColor(int32_t(0xFF108010));
    FlxTransitionableState::create();
}
