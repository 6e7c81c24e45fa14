#pragma once

#include "source/core/Main.h"
#include "source/core/PluginManager.h"

#include "engine/core/FlxG.h"
#include "script/ParserEx.h"
#include "source/core/HscriptGlobals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Runs a program in an interpreter and gives the value of its last statement.
inline rt::Value run(script::Interp& in, const std::string& source) {
    return in.execute(script::ParserEx().parseString(source, "test.hx"));
}

// A fresh interpreter from the script host, tracing into out (one line per trace call).
inline rt::Ref<script::Interp> tracingInterp(std::string& out) {
    auto in = PluginManager::createSimpleInterp();
    in->traceSink = [&out](const std::string&, int, const std::string& text) { out += text + "\n"; };
    return in;
}

// Makes a folder the working directory and the file facade's scope for one test.
class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
        Main::recordCwd();
    }
    ~InFolder() {
        std::filesystem::current_path(previous_);
        Main::recordCwd();
    }

  private:
    std::filesystem::path previous_;
};

// Headless engine services (null audio device), the script globals and a tracing interpreter, in
// the host fixture folder.
class HostEngineTest : public testing::Test {
  protected:
    void SetUp() override {
        FlxG::headless = true;
        FlxG::initServices();
        HscriptGlobals::init();
        in_ = tracingInterp(out_);
    }
    rt::Value eval(const std::string& source) { return run(*in_, source); }
    // What the program traced.
    std::string traced(const std::string& source) {
        out_.clear();
        eval(source);
        return out_;
    }

    InFolder here_{QUOVEL_HOST_FIXTURE};
    std::string out_;
    rt::Ref<script::Interp> in_;
};
