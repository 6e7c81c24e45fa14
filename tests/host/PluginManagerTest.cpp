/*
 * Checks how PluginManager binds its shared names into a script interpreter and how its init loads
 * the script classes named in assets/scripts/plugin_classes/classes.txt. The earlier tests run
 * short scripts on plain interpreters and need no class list. The later ones first enter a folder,
 * either the fixture or a scratch one, because the list is looked up below the working directory.
 * They then capture stdout around init and compare the log, PluginManager::hscriptClasses and
 * script::ClassTable. Those last two are static, so the expected lists hold only if init replaces
 * what an earlier call left behind.
 */
#include "HostScript.h"

#include "source/core/HscriptGlobals.h"
#include "source/rules/Conductor.h"
#include "tests/core/ScratchFolder.h"

#include "runtime/Array.h"
#include "runtime/Registry.h"
#include "script/CallDeadline.h"
#include "script/ClassTable.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kFixture = QUOVEL_HOST_FIXTURE;

// Gives an empty string when the variable holds no class, so a wrong binding shows up as a failed
// comparison instead of a null dereference.
std::string classOfName(const script::Interp& in, const char* name) {
    auto* cls = in.variables.get(name).asClass();
    return cls ? cls->info.name : "";
}

} // namespace

TEST(PluginManager, BindsTheSharedNamesInOrder) {
    // The order matters here, as it is compared with the order in which the interpreter reports
    // its keys. debug has to stay last, because the comparison below cuts off the final entry.
    const std::vector<std::string> expected = {
        "Conductor", "FlxSprite",  "FlxSound",       "FlxAtlasFrames", "FlxGroup", "FlxAngle",
        "FlxMath",   "TitleState", "makeRangeArray", "QTBAssets",      "FlxG",     "FlxTimer",
        "FlxTween",  "Std",        "StringTools",    "MetroSprite",    "FlxTrail", "FlxEase",
        "Reflect",   "Character",  "OptionsHandler", "debug"};
    auto in = rt::make<script::Interp>();
    in->variables.set("debug", true); // an earlier value is replaced
    EXPECT_EQ(PluginManager::addVarsToInterp(in.get()), in.get());
    auto keys = in->variables.keys();
    // Setting debug beforehand must not add a second key: the count stays at 22 with debug counted
    // once.
    EXPECT_EQ(keys.size(), 22u);
    // debug was set first, so the table's order shows in the other 21.
    keys.erase(keys.begin());
    // Leaves out debug, which is last in this list but first among the keys, so that both sides
    // hold the same 21 names.
    std::vector<std::string> rest(expected.begin(), expected.end() - 1);
    EXPECT_EQ(keys, rest);
    EXPECT_EQ(in->variables.get("debug"), rt::Value(false));
}

TEST(PluginManager, SharedNamesStandForTheGameClasses) {
    struct Case {
        const char* name;
        const char* registered;
    } cases[] = {
        {"Conductor", "Conductor"},    {"FlxSprite", "DynamicSprite"},
        {"FlxSound", "DynamicSound"},  {"FlxAtlasFrames", "DynamicAtlasFrames"},
        {"FlxGroup", "FlxTypedGroup"}, {"FlxAngle", "FlxAngle"},
        {"FlxMath", "FlxMath"},        {"TitleState", "TitleState"},
        {"QTBAssets", "QTBAssets"},    {"FlxTimer", "FlxTimer"},
        {"FlxTween", "FlxTween"},      {"MetroSprite", "MetroSprite"},
        {"FlxTrail", "FlxTrail"},      {"FlxEase", "FlxEase"},
        {"Character", "Character"},    {"OptionsHandler", "OptionsHandler"},
    };
    auto in = PluginManager::createSimpleInterp();
    for (auto& c : cases) {
        // Classes of parts still being written bind as empty until they are registered.
        if (!rt::Registry::findClass(c.registered)) {
            EXPECT_TRUE(in->variables.get(c.name).isNull()) << c.name;
            continue;
        }
        EXPECT_EQ(classOfName(*in, c.name), c.registered) << c.name;
    }
    // These three are expected without a registry lookup first, so a missing one fails the test
    // instead of passing as empty.
    for (const char* lib : {"Std", "StringTools", "Reflect"})
        EXPECT_EQ(classOfName(*in, lib), lib);
    // FlxG is bound to the value that HscriptGlobals::view() gives, not to a class of that name,
    // which is why it is compared as a value and is not in the cases above.
    EXPECT_EQ(in->variables.get("FlxG"), HscriptGlobals::view());
    EXPECT_FALSE(in->variables.exists("Math")); // plain interpreters have no Math or Type
    EXPECT_FALSE(in->variables.exists("Type"));
}

TEST(PluginManager, ScriptsUseTheSharedNames) {
    // The traced text leaves out the newline, which the comparison adds. The range cases fix the
    // argument order, exclusive end first and then start: (4, 2) gives [2,3], while (2, 5) starts
    // past its end and gives an empty array.
    struct Case {
        const char* source;
        const char* traced;
    } cases[] = {
        {"trace(makeRangeArray(4));", "[0,1,2,3]"},
        {"trace(makeRangeArray(4, 2));", "[2,3]"},
        {"trace(makeRangeArray(2, 5));", "[]"},
        {"trace(debug);", "false"},
        {"var s = new FlxSprite(3, 4); trace(Std.isOfType(s, FlxSprite) + ' ' + s.x + ' ' + s.y);",
         "true 3 4"},
        {"trace(StringTools.trim('  a  ') + Std.string(Reflect.field({b: 2}, 'b')));", "a2"},
        {"trace(FlxMath.lerp(0, 10, 0.5));", "5"},
        {"trace(QTBAssets.exists('assets/nothing.txt'));", "false"},
    };
    for (auto& c : cases) {
        // Declared before the interpreter, which writes into it while the script runs, and made
        // anew for each case so that no output carries over.
        std::string out;
        auto in = tracingInterp(out);
        run(*in, c.source);
        EXPECT_EQ(out, std::string(c.traced) + "\n") << c.source;
    }
}

TEST(PluginManager, InterpretersShareOnlyStatics) {
    std::string a, b;
    auto first = tracingInterp(a);
    auto second = tracingInterp(b);
    // The script writes straight into the C++ static, which outlives this test, so the old value
    // is kept here and put back at the end.
    double bpm = Conductor::bpm;
    run(*first, "function mine() {} Conductor.bpm = 123;");
    run(*second, "trace(Conductor.bpm);");
    EXPECT_EQ(b, "123\n");
    // A function declared at the top level of a script becomes a variable of the interpreter that
    // ran it, and of no other.
    EXPECT_TRUE(first->variables.exists("mine"));
    EXPECT_FALSE(second->variables.exists("mine"));
    Conductor::bpm = bpm;
}

TEST(PluginManager, InitLoadsTheListedModules) {
    InFolder here(kFixture);
    testing::internal::CaptureStdout();
    PluginManager::init();
    std::string log = testing::internal::GetCapturedStdout();

    // Carriage returns trimmed, the blank line no module.
    EXPECT_EQ(PluginManager::hscriptClasses.toVector(),
              (std::vector<std::string>{"Alpha", "Alpha", "sub/Beta", "Missing", "Broken",
                                        "../../../../host-outside/outside"}));
    EXPECT_NE(script::ClassTable::find("Alpha"), nullptr);
    // The list entry is sub/Beta, yet the class is found under its own name without the folder.
    EXPECT_NE(script::ClassTable::find("Beta"), nullptr);    // from the subfolder
    EXPECT_EQ(script::ClassTable::find("Outside"), nullptr); // outside the working directory
    EXPECT_EQ(script::ClassTable::find("Broken"), nullptr);
    // The module that does not parse is named with its line; the others still load.
    EXPECT_NE(log.find("Skipped plugin module: assets/scripts/plugin_classes/Broken.hx:4:"),
              std::string::npos)
        << log;
    // The description is taken after init and must appear in the log word for word, so init has to
    // log the table as it stands once loading is over.
    EXPECT_NE(log.find(script::ClassTable::describe()), std::string::npos);

    auto alpha = PluginManager::interp->instanceExClass("Alpha", {rt::Value(21)});
    EXPECT_EQ(alpha.asObject()->callMethod("twice", {}), rt::Value(42));
    // The shared names are in the extended interpreter too, beside its own Math and Type.
    EXPECT_EQ(classOfName(*PluginManager::interp, "Math"), "Math");
    // One result covers two things: name() gives "beta", and the shared debug value false is
    // joined to it as text.
    EXPECT_EQ(run(*PluginManager::interp, "new Beta().name() + debug;"), rt::Value("betafalse"));
    EXPECT_NE(HscriptGlobals::sound, nullptr);
}

TEST(PluginManager, InitWithoutAClassListLoadsNothing) {
    // Nothing is put into this folder, so the class list is missing altogether. That has to end in
    // a log line and an empty list, not in an exception.
    ScratchFolder scratch;
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(PluginManager::init());
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(PluginManager::hscriptClasses.empty());
    EXPECT_NE(log.find("assets/scripts/plugin_classes/classes.txt does not exist"), std::string::npos) << log;
}

TEST(PluginManager, EmptyLinesOfTheClassListAreNoModules) {
    // An empty file, bare newlines, and a line of one space and a carriage return: each line is
    // empty once trimmed.
    for (const char* list : {"", "\n\n", " \r\n"}) {
        ScratchFolder scratch;
        scratch.put("game/assets/scripts/plugin_classes/classes.txt", list);
        // This is the file an empty module name would lead to, the folder plus "" plus ".hx". If a
        // blank line counted as a module, Nameless would turn up in the class table.
        scratch.put("game/assets/scripts/plugin_classes/.hx", "class Nameless { public function new() {} }");
        testing::internal::CaptureStdout();
        PluginManager::init();
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(PluginManager::hscriptClasses.empty()) << list;
        EXPECT_EQ(script::ClassTable::find("Nameless"), nullptr) << list;
        // The reports about missing files and repeated classes start with these words, so their
        // absence shows that no module was even tried.
        EXPECT_EQ(log.find("Plugin module"), std::string::npos) << log;
    }
}

TEST(PluginManager, ScriptsReachTheHost) {
    InFolder here(kFixture);
    std::string out;
    auto in = tracingInterp(out);
    // PluginManager is not one of the shared names, so the script only knows it because its class
    // value is set by hand.
    in->variables.set("PluginManager", rt::Registry::classValue(rt::classOf<PluginManager>()));
    testing::internal::CaptureStdout();
    run(*in, "PluginManager.init(); trace(PluginManager.hscriptClasses.length);");
    testing::internal::GetCapturedStdout();
    // Six is the length of the fixture's list, with the repeated entry and the ones that fail to
    // load counted too.
    EXPECT_EQ(out, "6\n");
}

TEST(PluginManager, ModuleProblemsAreLoggedByName) {
    ScratchFolder scratch;
    const std::string folder = "game/assets/scripts/plugin_classes/";
    // Each module up to Cycle brings a problem or sets one up. After is sound and comes last, so
    // finding its class shows that no earlier failure stopped the loading.
    scratch.put(folder + "classes.txt", "Gone\nFirst\nSecond\nDeep\nLoop\nSelf\nCycle\nAfter\n");
    scratch.put(folder + "First.hx",
                "class Twice { public function new() {} public function who() return 1; }");
    scratch.put(folder + "Second.hx",
                "class Twice { public function new() {} public function who() return 2; }");
    // A field chain too deep to evaluate, and static code that never ends.
    std::string chain = "{a: null}";
    // Appends 20000 field reads to the literal, so the expression is nested that deep. It sits on
    // the second line of its file, which is the line the log must name.
    for (int i = 0; i < 20000; ++i)
        chain += ".a";
    scratch.put(folder + "Deep.hx", "class Deep {\n    static var v = " + chain + ";\n}");
    scratch.put(folder + "Loop.hx",
                "class Loop {\n    static var v = spin();\n"
                "    static function spin() {\n        while (true) {}\n        return 0;\n    }\n}");
    // Module and class are named differently on purpose, so the log line has to carry both: Self
    // for the module and Mirror for the class.
    scratch.put(folder + "Self.hx", "class Mirror extends Mirror { public function new() { super(); } }");
    scratch.put(folder + "Cycle.hx", "class Ping extends Pong { public function new() { super(); } }\n"
                                     "class Pong extends Ping { public function new() { super(); } }");
    scratch.put(folder + "After.hx", "class After { public function new() {} }");
    // Shortens the wait for the endless loop and fixes the 0.2 s expected in the log. The limit is
    // global, so it goes back to the default right after init.
    script::CallDeadline::setLimit(std::chrono::milliseconds(200));
    testing::internal::CaptureStdout();
    PluginManager::init();
    std::string log = testing::internal::GetCapturedStdout();
    script::CallDeadline::setLimit(script::CallDeadline::kDefaultLimit);

    const std::string path = "assets/scripts/plugin_classes/";
    for (const std::string& line : std::vector<std::string>{
             "Plugin module Gone has no file " + path + "Gone.hx",
             "Plugin module Second defines class Twice again; module First defined it first",
             "Skipped plugin module: " + path + "Deep.hx:2: Expression nested too deeply",
             "Skipped plugin module: " + path + "Loop.hx:4: Script call ran longer than 0.2 s",
             "Plugin module Self: class Mirror extends itself; left out",
             "Plugin module Cycle: class Ping extends itself through Pong; left out"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // The later definition wins, as in the class table; the modules after the broken ones load.
    EXPECT_EQ(run(*PluginManager::interp, "new Twice().who();"), rt::Value(2));
    EXPECT_NE(script::ClassTable::find("After"), nullptr);
    EXPECT_EQ(script::ClassTable::find("Mirror"), nullptr);
    EXPECT_EQ(script::ClassTable::find("Ping"), nullptr);
}
