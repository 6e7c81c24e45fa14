#pragma once

#include "engine/core/FlxObject.h"
#include "engine/core/FlxState.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxText.h"
#include "engine/scene/FlxTypedGroup.h"
#include "runtime/Array.h"
#include "source/play/Character.h"

#include <string>

// The tool screen for nudging a character's animation offsets by eye: the edited character, a
// second one built as a player, the list of offsets and the camera's numbers. It writes nothing.
class AnimationDebug : public FlxState {
    RT_CLASS(AnimationDebug)
  public:
    explicit AnimationDebug(const std::string& daAnim = "spooky", const std::string& daOtherAnim = "bf");

    rt::Ref<Character> bf;
    rt::Ref<Character> dad;
    rt::Ref<Character> char_;
    rt::Ref<FlxText> textAnim;
    rt::Ref<FlxText> textCam;
    rt::Ref<FlxText> camOffsetText;
    // What went wrong in the last failed frame, at the bottom of the screen.
    rt::Ref<FlxText> messageText;
    rt::Ref<FlxTypedGroup> dumbTexts;
    rt::Ref<rt::Array> animList = rt::make<rt::Array>();
    int32_t curAnim = 0;
    bool isDad = true;
    std::string daAnim;
    std::string daOtherAnim;
    rt::Ref<FlxObject> camFollow;

    void update(double elapsed) override;
    void create() override;
    void genBoyOffsets(bool pushList = true);
    void updateTexts();

  private:
    void frame(double elapsed);
    // A text fixed on the texts' camera.
    rt::Ref<FlxText> makeText(double x, double y, const std::string& text, int32_t size) const;
    // The name at curAnim; "" when the list is empty.
    std::string chosenAnimation() const;
    void moveCamera();
    void nudgeOffset();

    rt::Ref<FlxCamera> textCamera_;
};
