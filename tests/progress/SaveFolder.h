#pragma once

#include "engine/core/FlxG.h"
#include "engine/save/FlxSave.h"
#include "tests/core/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A temporary per-user data folder for save objects, and an engine save object that lives in it
// for one test.
class SaveFolder {
  public:
    SaveFolder() {
        const char* old = std::getenv("XDG_DATA_HOME");
        previous_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_DATA_HOME", root_.path().c_str(), 1);
        FlxG::save = save.get();
    }
    ~SaveFolder() {
        FlxG::save = nullptr;
        if (previous_)
            setenv("XDG_DATA_HOME", previous_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    // The data of the named save object as it stands on disk, read by a fresh object.
    rt::Ref<rt::Record> onDisk(const std::string& name, const std::string& path = "Pendrix") const {
        auto reader = rt::make<FlxSave>();
        reader->bind(name, path);
        return reader->data;
    }

    rt::Ref<FlxSave> save = rt::make<FlxSave>();

  private:
    TempFolder root_{"quovel-saves"};
    std::optional<std::string> previous_;
};
