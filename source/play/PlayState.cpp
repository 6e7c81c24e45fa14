#include "source/play/PlayState.h"

rt::Value PlayState::SONG;
int32_t PlayState::misses = 0;
int32_t PlayState::shits = 0;
int32_t PlayState::bads = 0;
int32_t PlayState::goods = 0;

RT_REFLECT(PlayState, "PlayState", "PlayState") {
    b.staticField("SONG", &PlayState::SONG)
        .staticField("misses", &PlayState::misses)
        .staticField("shits", &PlayState::shits)
        .staticField("bads", &PlayState::bads)
        .staticField("goods", &PlayState::goods);
}
