// What the engine holds from C++ counts as a root for the cycle collector: a script cycle whose
// closures a timer or a signal will still call is kept until the engine lets go of it.
#include "HostScript.h"

#include "engine/fx/FlxTimer.h"
#include "runtime/CycleCollector.h"
#include "source/core/Signal.h"

#include <gtest/gtest.h>

namespace {

TEST(CycleRoots, ClosuresTheEngineStillCallsSurviveCollection) {
    std::string out;
    auto in = tracingInterp(out);
    auto signal = rt::make<Signal>();
    in->variables.set("signal", rt::Value(signal));
    run(*in, R"(
function arm() {
    var o = {fired: 0};
    o.onTimer = function(t) { o.fired++; trace('timer ' + o.fired); };
    o.onSignal = function(v) { o.fired++; trace('signal ' + v + ' ' + o.fired); };
    new FlxTimer().start(0.5, o.onTimer, 1);
    signal.connect(o.onSignal);
}
arm();
)");
    in->variables.remove("signal"); // the script keeps nothing: only the timer and the signal do

    rt::CycleCollector::collect();
    FlxTimer::get_globalManager()->update(1.0);
    signal->trigger(rt::Value(7));
    EXPECT_EQ(out, "timer 1\nsignal 7 2\n");

    signal = nullptr; // the finished timer has left its manager already
    EXPECT_GE(rt::CycleCollector::collect(), 4u) << "the record, both closures and their cell";
}

} // namespace
