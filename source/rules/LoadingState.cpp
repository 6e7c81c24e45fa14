#include "source/rules/LoadingState.h"

#include "engine/core/FlxG.h"
#include "source/editors/ChartingState.h"
#include "source/input/PlayerSettings.h"

void LoadingState::loadAndSwitchState(rt::Ref<FlxState> target) {
    // A scheme a screen gave player 1 (duo play) ends with that screen.
    if (PlayerSettings::player1) PlayerSettings::player1->setKeyboardScheme(KeyboardScheme::Solo(false));
    // The caller's editor is dropped: the loading state makes its own.
    if (dynamic_cast<ChartingState*>(target.get()))
        FlxG::switchState(rt::make<LoadingState>(0));
    else
        FlxG::switchState(target);
}

void LoadingState::create() {
    FlxG::switchState(rt::make<ChartingState>());
}

RT_REFLECT(LoadingState, "LoadingState", "LoadingState") {
    b.parent<FlxState>()
        .ctor<int32_t>({0})
        .staticMethod("loadAndSwitchState", &LoadingState::loadAndSwitchState)
        .method("create", &LoadingState::create);
}
