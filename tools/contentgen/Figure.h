#pragma once

#include "Canvas.h"

// How a character looks: proportions and colours. Lengths are in pixels at scale 1.
struct Look {
    double legLen, torsoLen, torsoW, headR, armLen;
    Colour skin, hair, top, bottom, shoes, accent;
    enum class Hair { Tuft, Swoop, Bun } hair_ = Hair::Tuft;
    bool seated = false; // sits on a speaker box
    bool mic = false;    // holds a microphone in the right hand
};

// One moment of a character: every field has a neutral default.
struct Pose {
    double lean = 0;                 // sideways shift of the upper body, pixels (negative = screen left)
    double tilt = 0;                 // body rotation, radians
    double squat = 0;                // 0 standing .. 1 deep crouch
    double bob = 0;                  // vertical offset of the upper body, pixels (positive = down)
    double armL = 0.25, armR = 0.25; // upper-arm angles from straight down, outward positive
    double bendL = 0.4, bendR = 0.4; // elbow bends
    double headTilt = 0, headDy = 0;
    double mouth = 0; // 0 smile .. 1 wide open
    double eyeDx = 0, eyeDy = 0;
    double brow = 0;     // -1 worried, 0 calm, 1 fierce
    double tint = 0;     // 0 .. 1 towards the miss colour
    double legSwing = 0; // seated: leg kick, radians
    bool sweat = false;
    bool xEyes = false; // knocked out
    bool closedEyes = false;
    double glow = 0; // white rim light (retry)
};

// Draws a character in a pose with its feet centred on (x, y).
class Figure {
  public:
    Figure(Canvas& c, const Look& look, double scale) : c_(c), look_(look), s_(scale) {}
    void draw(const Pose& pose, double x, double y);
    // Just the head, centred on (x, y), for icons and portraits.
    void head(const Pose& pose, double x, double y, double tilt);

  private:
    Colour tinted(Colour c, const Pose& p) const;
    void limb(double x0, double y0, double angle, double bend, double len, double width, Colour colour,
              Colour outline, bool hand, const Pose& p, bool mic);

    Canvas& c_;
    const Look& look_;
    double s_;
};
