#pragma once

#include "engine/scene/FlxSprite.h"

#include <string>

class MenuCharacterList;

// One of a week's three characters in the story menu, from its entry in the character list and
// the animation description the entry names. The creator applies the scale, offset and flip.
class MenuCharacter : public FlxSprite {
    RT_CLASS(MenuCharacter)
  public:
    // Reads the character list itself.
    explicit MenuCharacter(double x = 0, const std::string& character = "bf");
    // Over a list a menu reads once for all its characters.
    MenuCharacter(double x, const std::string& character, MenuCharacterList& list);

    std::string character;
    std::string like;
    double jsonScale = 1;
    double offsetX = 0;
    double offsetY = 0;
    bool jsonFlipX = false;

  private:
    void build(MenuCharacterList& list);
    // An unlisted character, or one without a description: nothing shows, plays do nothing.
    void leaveEmpty(const std::string& why);
};
