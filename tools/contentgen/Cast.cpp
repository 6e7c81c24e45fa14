/*
 * Supplies the figures' looks and computes their poses as plain functions of time. A Look holds
 * proportions and colours, with hair, microphone and seating set afterwards; a Pose starts from
 * its defaults and changes the joints the movement needs. Nothing is kept between calls, so a
 * frame depends on its arguments alone.
 */
#include "Cast.h"

#include <cmath>

namespace cast {

// The position in this array is the direction number that sing() and miss() take, so the order
// must match the cases there.
const char* const kDirections[4] = {"LEFT", "DOWN", "UP", "RIGHT"};

// The braces fill Look by position, here and in the other looks, so reordering its fields would
// silently swap sizes or colours of the same type.
Look bf() {
    Look l{120,
           110,
           105,
           68,
           110,
           palette::skin,
           palette::teal,
           palette::blue,
           palette::night,
           palette::red,
           palette::white};
    l.hair_ = Look::Hair::Tuft;
    l.mic = true;
    return l;
}

Look gf() {
    Look l{110,
           110,
           95,
           64,
           95,
           palette::skin,
           palette::orange,
           palette::red,
           Colour::hex(0xC23A55),
           palette::gold,
           palette::gold};
    l.hair_ = Look::Hair::Bun;
    l.seated = true;
    return l;
}

Look dad() {
    Look l{190,
           165,
           125,
           60,
           150,
           Colour::hex(0xE0A27A),
           palette::cream,
           Colour::hex(0x7B3FC0),
           Colour::hex(0x2A2440),
           Colour::hex(0x4A4566),
           palette::gold};
    l.hair_ = Look::Hair::Swoop;
    l.mic = true;
    return l;
}

Look extra(double hue) {
    auto wheel = [](double h) {
        // Three cosines a third of a turn apart give a smooth colour circle: hue 0 is (1, 0.25,
        // 0.25) and half a turn on is (0, 0.75, 0.75). It repeats every whole turn, so hue + 0.5
        // may pass 1.
        double r = 0.5 + 0.5 * std::cos(2 * M_PI * h), g = 0.5 + 0.5 * std::cos(2 * M_PI * (h - 1.0 / 3)),
               b = 0.5 + 0.5 * std::cos(2 * M_PI * (h - 2.0 / 3));
        return Colour{r, g, b, 1};
    };
    Look l{120,
           110,
           100,
           66,
           105,
           palette::skin.mix(wheel(hue), 0.15),
           wheel(hue).darker(0.2),
           wheel(hue + 0.5),
           palette::night,
           palette::ink,
           palette::white};
    // Gives 0, 1 or 2 for hues from 0 to 1: 0.62 * 9 is 5.58, cut to 5, remainder 2.
    l.hair_ = static_cast<Look::Hair>(static_cast<int>(hue * 9) % 3);
    return l;
}

Pose idle(double t) {
    Pose p;
    // One dip that is deepest around t 0.3 and over by t 0.625. It is zero at both ends, so the
    // animation starts and stops in the same stance.
    double dip = std::sin(M_PI * std::min(1.0, t * 1.6)) * (1 - t * 0.5);
    p.squat = 0.12 * dip;
    p.bob = 10 * dip;
    p.armL = 0.3 + 0.1 * dip;
    p.armR = 0.3 + 0.1 * dip;
    p.headTilt = 0.05 * dip;
    return p;
}

Pose sing(int d, double t) {
    Pose p;
    // The pose is strongest on the hit frame and relaxes to 60 percent, quickly at first: the lean
    // to the left goes from -45 to -27.
    double k = 1 - 0.4 * std::pow(t, 0.7);
    p.mouth = 0.95 - 0.4 * t;
    p.brow = 0.6;
    switch (d) {
    case 0: // left
        p.lean = -45 * k;
        p.armL = 1.55 * k + 0.2;
        p.bendL = 0.1;
        p.eyeDx = -1;
        p.headTilt = -0.12 * k;
        break;
    case 1: // down
        p.squat = 0.75 * k;
        p.bob = 8 * k;
        p.armL = 0.9 * k;
        p.armR = 0.9 * k;
        p.bendL = p.bendR = 0.9;
        p.eyeDy = 1;
        p.headDy = 10 * k;
        break;
    case 2: // up
        p.armR = 2.75 * k + 0.2;
        p.bendR = -0.2;
        p.armL = 0.7;
        p.eyeDy = -1;
        p.headDy = -12 * k;
        p.bob = -10 * k;
        break;
    // Mirrors the left case with the other arm; any number other than 0 to 2 also ends here.
    default: // right
        p.lean = 45 * k;
        p.armR = 1.55 * k + 0.2;
        p.bendR = 0.1;
        p.eyeDx = 1;
        p.headTilt = 0.12 * k;
        break;
    }
    return p;
}

Pose miss(int d, double t) {
    // Uses the second half of the sing pose, so a miss starts already slackened, with k about
    // 0.75. The lines below override its face and must follow this call; the squat is added to
    // what the direction set.
    Pose p = sing(d, 0.5 + t * 0.5);
    p.tint = 1 - 0.3 * t;
    p.brow = -1;
    p.mouth = 0.25;
    p.sweat = true;
    p.squat += 0.15;
    return p;
}

Pose hey(double t) {
    Pose p;
    // The arms start partly raised (k 0.59), peak near t 0.21 and are back down from about t 0.57.
    double k = std::sin(M_PI * std::min(1.0, t * 1.4 + 0.2));
    p.armL = 2.6 * k + 0.3;
    p.armR = 2.6 * k + 0.3;
    p.bendL = p.bendR = -0.3;
    p.mouth = 1;
    p.brow = 1;
    p.closedEyes = true;
    p.bob = -8 * k;
    return p;
}

Pose seatedDance(int side, double t) {
    Pose p;
    // Zero at both ends and 1 in the middle, so a sway to one side joins the next without a jump.
    // The arm on the side of the sway lifts to 1.5, the other to 0.8.
    double s = std::sin(M_PI * t);
    p.lean = side * 24 * s;
    p.headTilt = side * 0.16 * s;
    p.legSwing = side * 0.35 * s;
    p.armL = 0.6 + (side < 0 ? 0.9 * s : 0.2 * s);
    p.armR = 0.6 + (side > 0 ? 0.9 * s : 0.2 * s);
    p.bob = 6 * s;
    p.eyeDx = side;
    return p;
}

Pose sad(double t) {
    Pose p;
    p.brow = -1;
    p.sweat = true;
    p.armL = p.armR = 0.15;
    // The head hangs at 10, sinks to 14 halfway and comes back.
    p.headDy = 10 + 4 * std::sin(M_PI * t);
    p.bob = 8;
    p.eyeDy = 1;
    return p;
}

} // namespace cast
