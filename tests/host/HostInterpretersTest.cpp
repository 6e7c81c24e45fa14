// The interpreters the host hands out as fields are usable from the scripts that reach them.
#include "HostScript.h"

#include "source/core/ShaderHandler.h"

#include <gtest/gtest.h>

namespace {

TEST(HostInterpreters, ScriptsUseExInterpAndPluginManagerInterp) {
    InFolder here{QUOVEL_HOST_FIXTURE};
    testing::internal::CaptureStdout(); // the handler logs while it loads its script
    auto handler = rt::make<ShaderHandler>("bare");
    testing::internal::GetCapturedStdout();
    std::string out;
    auto in = tracingInterp(out);
    in->variables.set("handler", rt::Value(handler));
    run(*in,
        "var ex = handler.exInterp;\n"
        "ex.addModule('class HostInterpBox { public var v:Int; public function new(v:Int) this.v = v; }');\n"
        "trace(ex.instanceExClass('HostInterpBox', [3]).v);\n"
        "ex.variables.set('hostInterpMark', 'shader');\n"
        "PluginManager.interp.variables.set('hostInterpMark', 'plugins');\n"
        // Classes live in one table, so the other interpreter makes them too.
        "trace(PluginManager.interp.instanceExClass('HostInterpBox', [4]).v);\n"
        "trace(handler.hscriptStates.get('shader').variables.get('ran'));");
    EXPECT_EQ(out, "3\n4\ntrue\n");
    EXPECT_EQ(handler->exInterp->variables.get("hostInterpMark"), rt::Value("shader"));
    EXPECT_EQ(PluginManager::interp->variables.get("hostInterpMark"), rt::Value("plugins"));
    PluginManager::interp->variables.remove("hostInterpMark");
}

} // namespace
