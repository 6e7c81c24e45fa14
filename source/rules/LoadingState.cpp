#include "source/rules/LoadingState.h"

#include "engine/core/FlxG.h"
#include "runtime/Registry.h"
#include "source/core/StateByName.h"
#include "source/input/PlayerSettings.h"

namespace {
// The editor sits above the rules; like every other screen it is reached by its class name.
constexpr const char* editorClass = "ChartingState";

bool isEditor(const FlxState* target) {
    const rt::ClassInfo* editor = rt::Registry::findClass(editorClass);
    const rt::ClassInfo* info = target ? target->classInfo() : nullptr;
    return editor && info && info->isSubclassOf(editor);
}
} // namespace

void LoadingState::loadAndSwitchState(rt::Ref<FlxState> target) {
    // A scheme a screen gave player 1 (duo play) ends with that screen.
    if (PlayerSettings::player1) PlayerSettings::player1->setKeyboardScheme(KeyboardScheme::Solo(false));
    // The caller's editor is dropped: the loading state makes its own.
    if (isEditor(target.get()))
        FlxG::switchState(rt::make<LoadingState>(0));
    else
        FlxG::switchState(target);
}

void LoadingState::create() {
    StateByName::switchTo("LoadingState", editorClass);
}

RT_REFLECT(LoadingState, "LoadingState", "LoadingState") {
    b.parent<FlxState>()
        .ctor<int32_t>({0})
        .staticMethod("loadAndSwitchState", &LoadingState::loadAndSwitchState)
        .method("create", &LoadingState::create);
}
