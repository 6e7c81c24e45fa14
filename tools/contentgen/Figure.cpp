/*
 * Paints one cartoon character onto a canvas from a fixed Look and a changing Pose. draw works out
 * the joints from the ground up, starting at the point (x, y) between the feet or under the seat,
 * and paints back to front: speaker box, legs, torso, arms, head. Later shapes cover earlier ones,
 * so the order of the calls decides what is visible. Lengths are multiplied by s_, line widths
 * included, which keeps the proportions at any size, and fill colours mostly pass through tinted
 * so that a pose can recolour the whole figure.
 */
#include "Figure.h"

#include <cmath>

namespace {
const double kLine = 5.0;
}

// Shifts a colour towards a bluish, partly greyed version of itself, then towards white for glow.
// At tint 1 the result is 40% the original, 36% the miss colour and 24% the original's grey. Glow
// comes second, so it also brightens a tinted figure; at glow 1 the result is 60% white.
Colour Figure::tinted(Colour c, const Pose& p) const {
    Colour miss = Colour::hex(0x6C6FB8);
    Colour out = c.mix(miss.mix(c.grey(), 0.4), p.tint * 0.6);
    return p.glow > 0 ? out.mix(palette::white, p.glow * 0.6) : out;
}

void Figure::limb(double x0, double y0, double angle, double bend, double len, double width, Colour colour,
                  Colour outline, bool hand, const Pose& p, bool mic) {
    // Two segments: the elbow or knee bends the lower part further by `bend`.
    double half = len * s_ / 2;
    // Angles are in radians from straight down, as y grows downwards, and positive ones swing
    // towards larger x. With len 100, scale 1, angle 0 and a bend of a quarter turn, the elbow is
    // 50 below the shoulder and the hand 50 to the right of the elbow.
    double x1 = x0 + std::sin(angle) * half, y1 = y0 + std::cos(angle) * half;
    double a2 = angle + bend;
    double x2 = x1 + std::sin(a2) * half, y2 = y1 + std::cos(a2) * half;
    // The wider stroke goes first and the coloured one on top, leaving a rim of kLine on both
    // sides. In the other order the outline would hide the limb.
    c_.stroke({x0, y0, x1, y1, x2, y2}, outline, (width + kLine * 2) * s_);
    c_.stroke({x0, y0, x1, y1, x2, y2}, colour, width * s_);
    if (hand) {
        // The microphone is painted before the hand, so the fist covers the lower end of its
        // handle.
        if (mic) {
            c_.stroke({x2, y2, x2 + std::sin(a2 + 2.2) * 34 * s_, y2 + std::cos(a2 + 2.2) * 34 * s_},
                      palette::ink, 9 * s_);
            c_.ellipse(x2 + std::sin(a2 + 2.2) * 40 * s_, y2 + std::cos(a2 + 2.2) * 40 * s_, 12 * s_, 12 * s_,
                       tinted(palette::grey, p), palette::ink, kLine * s_);
        }
        c_.ellipse(x2, y2, 15 * s_, 15 * s_, tinted(look_.skin, p), palette::ink, kLine * s_);
    }
}

void Figure::draw(const Pose& p, double x, double y) {
    const Look& L = look_;
    Colour ink = palette::ink;
    cairo_t* cr = c_.cr();
    double squatDrop = p.squat * L.legLen * 0.35 * s_;

    if (L.seated) {
        // The speaker box she sits on.
        double bw = 230 * s_, bh = 150 * s_;
        c_.roundRect(x - bw / 2, y - bh, bw, bh, 14 * s_, tinted(Colour::hex(0x3A3358), p), ink, kLine * s_);
        for (int i = 0; i < 2; ++i) {
            double cx = x - bw / 4 + i * bw / 2;
            c_.ellipse(cx, y - bh / 2, 40 * s_, 40 * s_, tinted(Colour::hex(0x2A2440), p), ink, kLine * s_);
            c_.ellipse(cx, y - bh / 2, 16 * s_, 16 * s_, tinted(palette::grey, p), ink, 3 * s_);
        }
    }

    // Seated hips rest on top of the box, so the 150 must match its height bh, and squat has no
    // effect. Standing hips sink with squat: legLen 100 at scale 1 puts them 100 above y, or 65 at
    // squat 1.
    double hipY = L.seated ? y - 150 * s_ : y - L.legLen * s_ + squatDrop;
    double hipX = x + p.lean * 0.25 * s_;
    // Legs.
    for (int side = -1; side <= 1; side += 2) {
        double footX, footY;
        if (L.seated) {
            // The swing has opposite signs for the two legs, so they move as mirror images; at
            // 0.25 it cancels the outward angle of both.
            double a = 0.25 * side + (side < 0 ? p.legSwing : -p.legSwing);
            double kneeX = hipX + side * 30 * s_ + std::sin(a) * 10 * s_, kneeY = hipY + 4 * s_;
            footX = kneeX + side * 10 * s_ + std::sin(a) * 60 * s_;
            footY = kneeY + L.legLen * s_ * std::cos(a * 0.5);
            c_.stroke({hipX + side * 22 * s_, hipY, kneeX + side * 40 * s_, kneeY, footX, footY}, ink,
                      (34 + kLine * 2) * s_);
            c_.stroke({hipX + side * 22 * s_, hipY, kneeX + side * 40 * s_, kneeY, footX, footY},
                      tinted(L.skin, p), 34 * s_);
        } else {
            // Standing feet stay at ground height while the hips sink; squat spreads them and
            // pushes the knees outwards, so the legs fold.
            footX = x + side * (30 + p.squat * 40) * s_;
            footY = y - 14 * s_;
            double kneeX = (hipX + side * 24 * s_ + footX) / 2 + side * p.squat * 40 * s_;
            double kneeY = (hipY + footY) / 2;
            c_.stroke({hipX + side * 24 * s_, hipY, kneeX, kneeY, footX, footY}, ink, (38 + kLine * 2) * s_);
            c_.stroke({hipX + side * 24 * s_, hipY, kneeX, kneeY, footX, footY}, tinted(L.bottom, p),
                      38 * s_);
        }
        c_.ellipse(footX + side * 10 * s_, footY + 2 * s_, 30 * s_, 15 * s_, tinted(L.shoes, p), ink,
                   kLine * s_);
    }

    // Torso, rotated around the hips.
    double topX = hipX + p.lean * s_, topY = hipY - L.torsoLen * s_ + p.bob * s_;
    cairo_save(cr);
    cairo_translate(cr, hipX, hipY);
    cairo_rotate(cr, p.tilt);
    cairo_translate(cr, -hipX, -hipY);
    double tw = L.torsoW * s_;
    c_.polygon({hipX - tw * 0.55, hipY + 10 * s_, topX - tw * 0.5, topY + 10 * s_, topX + tw * 0.5,
                topY + 10 * s_, hipX + tw * 0.55, hipY + 10 * s_},
               tinted(L.top, p), ink, kLine * s_);
    // A stripe across the chest in the accent colour.
    c_.stroke(
        {(hipX + topX) / 2 - tw * 0.45, (hipY + topY) / 2, (hipX + topX) / 2 + tw * 0.45, (hipY + topY) / 2},
        tinted(L.accent, p), 12 * s_);
    cairo_restore(cr);

    // Arms from the shoulders.
    double shY = topY + 26 * s_;
    // The left arm's angles are negated, so positive pose values lift either arm away from the
    // body. Only the right hand can hold the microphone.
    limb(topX - tw * 0.45, shY, -p.armL, -p.bendL, L.armLen, 26, tinted(L.top, p), ink, true, p, false);
    limb(topX + tw * 0.45, shY, p.armR, p.bendR, L.armLen, 26, tinted(L.top, p), ink, true, p, L.mic);

    // The torso's rotation has been undone by now, so the tilt is passed on in the head's own
    // angle. At 0.85 of its radius above the shoulder line, the head overlaps the collar and
    // leaves no gap.
    head(p, topX, topY - L.headR * s_ * 0.85 + p.headDy * s_, p.tilt + p.headTilt);
}

void Figure::head(const Pose& p, double hx, double hy, double tilt) {
    const Look& L = look_;
    Colour ink = palette::ink;
    cairo_t* cr = c_.cr();
    double r = L.headR * s_;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, tilt);
    cairo_translate(cr, -hx, -hy);

    Colour hair = tinted(L.hair, p);
    // Bun and swoop go behind the face and also get the plain fringe from the else branch below; a
    // tuft replaces that fringe.
    if (L.hair_ == Look::Hair::Bun)
        c_.ellipse(hx + r * 0.7, hy - r * 0.85, r * 0.45, r * 0.45, hair, ink, kLine * s_);
    if (L.hair_ == Look::Hair::Swoop)
        c_.polygon({hx - r * 1.05, hy - r * 0.1, hx - r * 0.6, hy - r * 1.3, hx + r * 0.9, hy - r * 1.35,
                    hx + r * 1.3, hy - r * 0.6, hx + r * 0.9, hy - r * 0.4},
                   hair, ink, kLine * s_);
    c_.ellipse(hx, hy, r, r * 1.02, tinted(L.skin, p), ink, kLine * s_);
    if (L.hair_ == Look::Hair::Tuft)
        c_.polygon({hx - r * 1.02, hy - r * 0.15, hx - r * 0.9, hy - r * 0.9, hx - r * 0.2, hy - r * 1.45,
                    hx + r * 0.15, hy - r * 1.05, hx + r * 0.6, hy - r * 1.35, hx + r * 0.75, hy - r * 0.95,
                    hx + r * 1.2, hy - r * 1.0, hx + r * 1.02, hy - r * 0.25, hx + r * 0.3, hy - r * 0.55},
                   hair, ink, kLine * s_);
    else
        c_.polygon({hx - r * 1.0, hy - r * 0.1, hx - r * 0.7, hy - r * 0.95, hx + r * 0.1, hy - r * 1.1,
                    hx + r * 0.85, hy - r * 0.8, hx + r * 1.0, hy - r * 0.2, hx + r * 0.2, hy - r * 0.5},
                   hair, ink, kLine * s_);

    // Eyes, looking towards (eyeDx, eyeDy).
    for (int side = -1; side <= 1; side += 2) {
        // The extra 0.12 r, also used for the mouth, turns the face slightly to the right.
        double ex = hx + side * r * 0.36 + r * 0.12, ey = hy + r * 0.05;
        if (p.xEyes) {
            double d = r * 0.14;
            c_.stroke({ex - d, ey - d, ex + d, ey + d}, ink, 6 * s_);
            c_.stroke({ex - d, ey + d, ex + d, ey - d}, ink, 6 * s_);
        } else if (p.closedEyes) {
            c_.stroke({ex - r * 0.15, ey, ex, ey + r * 0.08, ex + r * 0.15, ey}, ink, 6 * s_);
        } else {
            c_.ellipse(ex, ey, r * 0.17, r * 0.22, palette::white, ink, 4 * s_);
            // For eyeDx or eyeDy between -1 and 1 along one axis the pupil stays inside the white:
            // 0.07 + 0.08 is below 0.17 across, 0.08 + 0.11 below 0.22 down.
            c_.ellipse(ex + p.eyeDx * r * 0.07, ey + p.eyeDy * r * 0.08, r * 0.08, r * 0.11, ink);
        }
        // Brows slant with the mood.
        double by = ey - r * 0.34;
        // The side factor mirrors the slant. A negative brow lowers the inner ends into a frown, a
        // positive one raises them.
        double slope = p.brow * side * r * 0.08;
        c_.stroke({ex - r * 0.16, by - slope, ex + r * 0.16, by + slope}, ink, 6 * s_);
    }
    // Mouth: a smile that opens into an oval when singing.
    double mx = hx + r * 0.12, my = hy + r * 0.5;
    // An open mouth takes precedence over the mood; below -0.5 a closed one turns down at the
    // corners.
    if (p.mouth > 0.05)
        c_.ellipse(mx, my, r * (0.18 + p.mouth * 0.06), r * (0.06 + p.mouth * 0.22), Colour::hex(0x7A1F3D),
                   ink, 4 * s_);
    else if (p.brow < -0.5)
        c_.stroke({mx - r * 0.18, my + r * 0.08, mx, my - r * 0.02, mx + r * 0.18, my + r * 0.08}, ink,
                  5 * s_);
    else
        c_.stroke({mx - r * 0.2, my - r * 0.04, mx, my + r * 0.08, mx + r * 0.2, my - r * 0.04}, ink, 5 * s_);
    if (p.sweat)
        c_.polygon({hx - r * 0.95, hy - r * 0.55, hx - r * 1.1, hy - r * 0.25, hx - r * 0.95, hy - r * 0.15,
                    hx - r * 0.8, hy - r * 0.25},
                   Colour::hex(0x9FE3FF), ink, 3 * s_);
    cairo_restore(cr);
}
