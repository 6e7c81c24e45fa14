#pragma once

// A press of the left mouse button that began on a widget: a click when it is let go over it.
class UIPress {
  public:
    // Once a frame, with whether the pointer is over the widget; true on the frame of a click.
    bool update(bool over);
    // Down on the widget and still held.
    bool held() const { return held_; }
    void reset() { held_ = false; }

  private:
    bool held_ = false;
};
