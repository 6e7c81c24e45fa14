/*
 * Checks ShaderHandler, which runs the script of a folder below assets/shaders/ as a named state,
 * "shader" for the one it starts with. Tests build handlers through make, which also returns what
 * was logged during construction, or from a script of their own. The tint script notes each call
 * in its variable calls, so the tests can read from there which functions ran and in what order.
 * No window is opened here, so shader sources are stored but not compiled.
 */
#include "HostScript.h"

#include "source/core/ShaderHandler.h"

#include "engine/render/FlxGraphicsShader.h"
#include "runtime/Array.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kFixture = QUOVEL_HOST_FIXTURE;

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The search goes on one character after each hit, so overlapping matches count as well: "aa"
    // is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Gives the script's own record of its calls as text, for example [create,update].
std::string calls(ShaderHandler& h, const std::string& state = "shader") {
    return h.getHaxeVar("calls", state).toString();
}

class ShaderScripts : public testing::Test {
  protected:
    // Makes a handler and gives what it logged meanwhile.
    rt::Ref<ShaderHandler> make(const std::string& folder, std::string& log) {
        // Only one stdout capture can be open at a time in GoogleTest. It therefore has to be
        // closed on the throwing path too, or the next test to start one would abort.
        testing::internal::CaptureStdout();
        rt::Ref<ShaderHandler> h;
        try {
            h = rt::make<ShaderHandler>(folder);
        } catch (...) {
            log = testing::internal::GetCapturedStdout();
            throw;
        }
        log = testing::internal::GetCapturedStdout();
        return h;
    }
    // As a member it is set up before a test body runs, and handlers need that because they look
    // for assets/shaders/ from the working directory.
    InFolder here_{kFixture};
};

} // namespace

TEST_F(ShaderScripts, CreateRunsOnceAndUpdateGetsTheElapsedTime) {
    std::string log;
    auto h = make("tint", log);
    // No function has been called from here yet, so this create came from the constructor.
    EXPECT_EQ(calls(*h), "[create]");
    for (const char* line : {"opening a haxe state (because we are cool :))", "set stuff", "executed"})
        EXPECT_EQ(count(log, line), 1u) << line;
    EXPECT_EQ(count(log, ShaderHandler::skipMessage), 0u);

    h->update(0.25);
    h->update(0.5);
    EXPECT_EQ(calls(*h), "[create,update,update]");
    // 0.25 and 0.5 add up to 0.75 exactly in binary, so an exact comparison is fine.
    EXPECT_EQ(h->getHaxeVar("elapsedSum", "shader"), rt::Value(0.75));
    // The script's FlxShader is the engine's graphics shader, with the uniform it set.
    auto* shader = h->getHaxeVar("shader", "shader").as<FlxGraphicsShader>();
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->getFloat("uRed"), 1.0);
    EXPECT_NE(shader->glFragmentSource.find("uniform float uRed"), std::string::npos);
}

TEST_F(ShaderScripts, MissingFunctionsAreSkipped) {
    std::string log;
    auto h = make("bare", log);
    EXPECT_EQ(count(log, ShaderHandler::skipMessage), 1u) << log; // create, during construction
    EXPECT_EQ(h->getHaxeVar("ran", "shader"), rt::Value(true));   // its top-level code ran anyway
    testing::internal::CaptureStdout();
    h->update(0.1); // the bound no-op update
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(h->getHaxeVar("neverSet", "shader").isNull());
}

TEST_F(ShaderScripts, StatesAndVariables) {
    std::string log;
    auto h = make("tint", log);
    h->setAllHaxeVar("early", 1);
    testing::internal::CaptureStdout();
    h->makeHaxeState("extra", "assets/shaders/bare/", "shader");
    // Calls create in both states. In tint it is the second run after the one at construction, and
    // bare has no such function.
    h->callAllHScript("create", {});
    log = testing::internal::GetCapturedStdout();
    // Only the tint state has create; the other logs the skip.
    EXPECT_EQ(calls(*h), "[create,create]");
    EXPECT_EQ(count(log, ShaderHandler::skipMessage), 1u);
    EXPECT_EQ(h->getHaxeVar("early", "shader"), rt::Value(1));
    EXPECT_TRUE(h->getHaxeVar("early", "extra").isNull()); // made after setAllHaxeVar

    // Swaps the record for an empty array, so that only the update called next is in it.
    h->setHaxeVar("calls", rt::Value(rt::make<rt::Array>()), "shader");
    h->callHscript("update", {rt::Value(1.0)}, "shader");
    EXPECT_EQ(calls(*h), "[update]");

    // A state that does not exist is logged and nothing else happens.
    testing::internal::CaptureStdout();
    h->callHscript("update", {rt::Value(1.0)}, "nowhere");
    h->setHaxeVar("x", 1, "nowhere");
    EXPECT_TRUE(h->getHaxeVar("x", "nowhere").isNull());
    log = testing::internal::GetCapturedStdout();
    // The call, the write and the read each name the unknown state, which makes three log lines.
    EXPECT_EQ(count(log, "No script state nowhere"), 3u) << log;
}

TEST_F(ShaderScripts, HandlersOfOneFolderAreIndependent) {
    std::string log;
    auto a = make("tint", log);
    auto b = make("tint", log);
    a->update(1);
    EXPECT_EQ(calls(*a), "[create,update]");
    EXPECT_EQ(calls(*b), "[create]");
    // Each handler ran the script for itself, so each must own a separate shader object. A shared
    // one would let a uniform set through one handler show in the other.
    EXPECT_NE(a->getHaxeVar("shader", "shader").asObject(), b->getHaxeVar("shader", "shader").asObject());
}

TEST_F(ShaderScripts, FaultsNameTheFolder) {
    struct Case {
        const char* folder;
        const char* message;
    } cases[] = {
        {"absent", "The shader folder assets/shaders/absent/ has no script shader.hscript or shader.hxs"},
        {"broken", "assets/shaders/broken/shader:2:"},
    };
    for (auto& c : cases) {
        std::string log;
        try {
            make(c.folder, log);
            // Reached only if construction did not throw, which is itself the failure.
            ADD_FAILURE() << c.folder;
        } catch (const rt::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ShaderScripts, HeadlessShadersAreKeptButNeverCompiled) {
    // Without a window even broken GLSL is accepted; it is compiled only where it can be drawn.
    for (const char* folder : {"broken-glsl", "broken-vertex"}) {
        std::string log;
        auto h = make(folder, log);
        auto* shader = h->getHaxeVar("shader", "shader").as<FlxShader>();
        ASSERT_NE(shader, nullptr) << folder;
        EXPECT_NE(shader->glFragmentSource.find("void main()"), std::string::npos) << folder;
        EXPECT_EQ(shader->origin, std::string("assets/shaders/") + folder + "/");
        EXPECT_EQ(shader->gpu, nullptr) << folder;
    }
}

TEST_F(ShaderScripts, ScriptsDriveAHandler) {
    std::string out;
    auto in = tracingInterp(out);
    // Hides the handler's own log lines. What the script traces goes into out instead, so the
    // comparison below sees nothing else.
    testing::internal::CaptureStdout();
    run(*in, "var h = new ShaderHandler('tint');"
             "h.update(2);"
             "h.haxeSprites.set('mine', 1);"
             "trace(h.getHaxeVar('calls', 'shader'));"
             "trace(h.haxeSprites.get('mine'));"
             "trace(h.hscriptStates.exists('shader'));");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[create,update]\n1\ntrue\n");
}
