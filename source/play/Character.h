#pragma once

#include "engine/scene/FlxSprite.h"
#include "runtime/StringMap.h"
#include "script/Interp.h"
#include "source/play/TypedRef.h"

#include <string>

// An animated singer built by its script (or by the shared script over a JSON description):
// per-animation offsets, sing, miss and alternative poses, dancing, a hold timer that returns an
// uncontrolled singer to its dance, and the health-bar colours the play state reads.
class Character : public FlxSprite {
    RT_CLASS(Character)
  public:
    static constexpr const char* jsonBasedScript = "assets/images/custom_chars/jsonbased.hscript";
    static constexpr int32_t missTint = 0xCFAFFF;
    static constexpr int32_t defaultEnemyColor = int32_t(0xFFFF0000);
    static constexpr int32_t defaultPlayerColor = int32_t(0xFF66FF33);

    // Builds the character and runs its script's init and first dance. The script is handed the
    // character itself, so it must already be held by a reference when the script runs.
    static rt::Ref<Character> create(double x = 0, double y = 0, const rt::Value& character = rt::Value("bf"),
                                     bool isPlayer = false);

    rt::Ref<rt::StringMap> animOffsets = rt::make<rt::StringMap>();
    bool debugMode = false;
    bool isPlayer = false;
    std::string curCharacter;
    std::string altAnim;
    int32_t altNum = 0;
    int32_t enemyOffsetX = 0;
    int32_t enemyOffsetY = 0;
    int32_t playerOffsetX = 0;
    int32_t playerOffsetY = 0;
    int32_t camOffsetX = 0;
    int32_t camOffsetY = 0;
    int32_t followCamX = 150;
    int32_t followCamY = -100;
    int32_t midpointX = 0;
    int32_t midpointY = 0;
    bool isCustom = true;
    double holdTimer = 0;
    rt::Ref<rt::Array> animationNotes = rt::make<rt::Array>();
    std::string like = "bf";
    bool beNormal = true;
    int32_t enemyColor = defaultEnemyColor;
    int32_t opponentColor = int32_t(0xFFE7C53C);
    int32_t playerColor = defaultPlayerColor;
    int32_t poisonColor = int32_t(0xFFA22CD1);
    int32_t poisonColorEnemy = int32_t(0xFFEA2FFF);
    int32_t bfColor = int32_t(0xFF149DFF);
    bool likeGf = false;
    bool hasGun = false;
    bool beingControlled = false;
    int32_t gfEpicLevel = 0;
    bool likeBf = false;
    bool isDie = false;
    bool isPixel = false;
    TypedRef<script::Interp> interp;
    bool danced = false;

    // The prepared and run script of a character; a name missing from the list builds "bf", and
    // null when "bf" is missing too.
    static rt::Ref<script::Interp> getAnimInterp(const std::string& character);
    void callInterp(const std::string& function, const rt::Value& args);
    void addOffset(const std::string& name, double x = 0, double y = 0);
    void playAnim(const std::string& name, bool force = false, bool reversed = false, int32_t frame = 0);
    void sing(int32_t direction, bool miss = false, int32_t alt = 0);
    void dance();
    void update(double elapsed) override;
    void loadMappedAnims();
    static int32_t sortAnims(const rt::Value& a, const rt::Value& b);
    // Reads false unless the option useMissStun is on.
    bool get_stunned() const;
    bool set_stunned(bool value) { return stunned_ = value; }

  private:
    Character(double x, double y, const rt::Value& character, bool isPlayer);
    // The listed name a request is built as: itself, else "bf", else "" (no script at all).
    static std::string listedName(const rt::Record& list, const std::string& requested);
    static rt::Ref<script::Interp> prepareInterp(const std::string& listed, const rt::Value& entry);
    bool hasAnimation(const std::string& name) const;
    std::string currentAnimation() const;
    bool currentFinished() const;
    void swapPlayerPoses();
    void swapFrames(const std::string& first, const std::string& second);
    void clearTint();
    double holdLimitSeconds() const;
    void fireGun();

    bool stunned_ = false;
};
