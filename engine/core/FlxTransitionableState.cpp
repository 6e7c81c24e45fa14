#include "engine/core/FlxTransitionableState.h"

#include "engine/core/FlxG.h"
#include "engine/core/SceneProxy.h"

rt::Ref<TransitionData> FlxTransitionableState::defaultTransIn;
rt::Ref<TransitionData> FlxTransitionableState::defaultTransOut;
bool FlxTransitionableState::skipNextTransIn = false;
bool FlxTransitionableState::skipNextTransOut = false;

FlxTransitionableState::FlxTransitionableState(rt::Ref<TransitionData> in, rt::Ref<TransitionData> out)
    : transIn(in ? in : defaultTransIn), transOut(out ? out : defaultTransOut) {}

void FlxTransitionableState::create() {
    FlxState::create();
    transitionIn();
}

void FlxTransitionableState::transitionIn() {
    if (skipNextTransIn) {
        skipNextTransIn = false;
        return;
    }
    if (!get_hasTransIn()) return;
    auto trans = rt::make<Transition>(transIn.get());
    trans->setStatus(Transition::Status::FULL);
    rt::Weak<FlxTransitionableState> self(this);
    trans->finishCallback = rt::Value(rt::makeFunction("finishTransIn", [self](const rt::Args&) {
        if (auto* s = self.get()) s->finishTransIn();
        return rt::Value();
    }));
    trans->start(Transition::Status::OUT);
    openSubState(trans.get());
}

void FlxTransitionableState::transitionOut(rt::Value onExit) {
    onExit_ = onExit;
    if (!get_hasTransOut()) {
        if (!onExit_.isNull()) rt::callValue(onExit_, {});
        return;
    }
    auto trans = rt::make<Transition>(transOut.get());
    trans->setStatus(Transition::Status::EMPTY);
    rt::Weak<FlxTransitionableState> self(this);
    trans->finishCallback = rt::Value(rt::makeFunction("finishTransOut", [self](const rt::Args&) {
        if (auto* s = self.get()) s->finishTransOut();
        return rt::Value();
    }));
    trans->start(Transition::Status::IN);
    openSubState(trans.get());
}

bool FlxTransitionableState::switchTo(FlxState* next) {
    if (!get_hasTransOut()) return true;
    if (!exiting_) {
        // The switch is asked again once the outro has covered the screen.
        exiting_ = true;
        rt::Ref<FlxState> target(next);
        transitionOut(rt::Value(rt::makeFunction("switchAfterOutro", [target](const rt::Args&) {
            FlxG::switchState(target);
            return rt::Value();
        })));
        if (skipNextTransOut) {
            skipNextTransOut = false;
            finishTransOut();
        }
    }
    return transOutFinished_;
}

void FlxTransitionableState::finishTransIn() {
    closeSubState();
}

void FlxTransitionableState::finishTransOut() {
    transOutFinished_ = true;
    if (!exiting_) closeSubState();
    if (!onExit_.isNull()) rt::callValue(onExit_, {});
}

void FlxTransitionableState::destroy() {
    onExit_ = rt::Value();
    FlxState::destroy();
}

RT_REFLECT(FlxTransitionableState, "FlxTransitionableState",
           "flixel.addons.transition.FlxTransitionableState") {
    using T = FlxTransitionableState;
    b.parent<FlxState>()
        .ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()})
        .extensible<StateProxy<FlxTransitionableState>, TransitionData*, TransitionData*>(
            {rt::Value(), rt::Value()})
        .field("transIn", &T::transIn)
        .field("transOut", &T::transOut)
        .property("hasTransIn", &T::get_hasTransIn)
        .property("hasTransOut", &T::get_hasTransOut)
        .property("transOutFinished", &T::get_transOutFinished)
        .method("transitionIn", &T::transitionIn)
        .method("transitionOut", &T::transitionOut, {rt::Value()})
        .staticField("defaultTransIn", &T::defaultTransIn)
        .staticField("defaultTransOut", &T::defaultTransOut)
        .staticField("skipNextTransIn", &T::skipNextTransIn)
        .staticField("skipNextTransOut", &T::skipNextTransOut);
}
