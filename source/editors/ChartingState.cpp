#include "source/editors/ChartingState.h"

RT_REFLECT(ChartingState, "ChartingState", "ChartingState") {
    b.parent<MusicBeatState>().ctor<TransitionData*, TransitionData*>({rt::Value(), rt::Value()});
}
