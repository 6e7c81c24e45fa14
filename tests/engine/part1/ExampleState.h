#pragma once

#include "engine/core/FlxTransitionableState.h"
#include "engine/scene/FlxCamera.h"
#include "engine/scene/FlxSprite.h"
#include "engine/scene/FlxText.h"

// A small scene that shows the engine at work: animated sprites from a sprite-sheet atlas, outlined
// text, a zoomed second camera, and a fade to the next state after `switchAfter` seconds.
class ExampleState : public FlxTransitionableState {
  public:
    explicit ExampleState(double switchAfter = 1.0);

    void create() override;
    void update(double elapsed) override;

    // The sprite-sheet atlas: a strip of frames of a spinning, colour-cycling square.
    static rt::Ref<BitmapData> makeSheet();
    static std::string sheetXml();

    rt::Ref<FlxCamera> zoomed;
    rt::Ref<FlxText> title;
    std::vector<rt::Ref<FlxSprite>> dancers;

  private:
    double switchAfter_;
    double time_ = 0;
    bool switched_ = false;
};

// Where ExampleState goes: a plain coloured screen.
class ExampleEndState : public FlxTransitionableState {
  public:
    void create() override;
};
