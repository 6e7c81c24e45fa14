#pragma once

#include "engine/core/FlxSubState.h"
#include "engine/core/TransitionData.h"

class FlxSprite;

// The substate that plays a transition over a state: IN covers the screen, OUT uncovers it.
class Transition : public FlxSubState {
    RT_CLASS(Transition)
  public:
    enum class Status { IN, OUT, FULL, EMPTY, NONE };

    explicit Transition(TransitionData* data);

    rt::Value finishCallback;

    void setStatus(Status status);
    void start(Status status);
    void update(double elapsed) override;
    void destroy() override;
    Status status() const { return status_; }
    // 0 when uncovered, 1 when the region is covered.
    double coverage() const;

  private:
    void build();
    void apply();

    rt::Ref<TransitionData> data_;
    Status status_ = Status::NONE;
    double time_ = 0;
    bool running_ = false;
    std::vector<rt::Ref<FlxSprite>> tiles_;
    rt::Ref<FlxSprite> fade_;
};
