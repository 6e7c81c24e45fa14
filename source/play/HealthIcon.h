#pragma once

#include "engine/scene/FlxSprite.h"
#include "source/play/TypedRef.h"

// A character's face on the health bar (or in a menu): one animation "icon" over the character's
// face cells, paused, whose frame the icon state picks. It can follow another sprite.
class HealthIcon : public FlxSprite {
    RT_CLASS(HealthIcon)
  public:
    static constexpr const char* gridPath = "assets/images/iconGrid.png";
    static constexpr int32_t cellSize = 150;

    explicit HealthIcon(const rt::Value& character = rt::Value("bf"), bool player = false);

    // While one lives, the icons switched read the character lists, and look for each character's
    // own image, once between them: for a menu that makes an icon for each of thousands of songs in
    // one go, where nothing can change the files meanwhile. Main thread only.
    class SharedReads {
      public:
        SharedReads();
        ~SharedReads();
        SharedReads(const SharedReads&) = delete;
        SharedReads& operator=(const SharedReads&) = delete;

      private:
        bool outermost_;
    };

    bool player = false;
    TypedRef<FlxSprite> sprTracker;

    // Loads the faces of another character; the icon then shows the normal face.
    void switchAnim(const rt::Value& character);
    int32_t get_iconState() const { return iconState_; }
    // 0 normal, 1 losing, 2 poisoned, 3 winning (normal when the character has no winning face).
    int32_t set_iconState(int32_t state);
    void update(double elapsed) override;

  private:
    int32_t iconState_ = 0;
};
