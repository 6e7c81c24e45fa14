#pragma once

#include "engine/app/ExitEvent.h"

#include "runtime/StringMap.h"

// The running application as the platform layer offers it (Application.current): its metadata
// entries (the main menu reads "version"), its exit event and its window.
class Application final : public rt::Object {
    RT_CLASS(Application)
  public:
    static Application& current();

    // Entries registered at start-up: build, company, file, name, version.
    rt::Ref<rt::StringMap> meta = rt::make<rt::StringMap>();
    rt::Ref<ExitEvent> onExit = rt::make<ExitEvent>();
    // The open window's object; null in a headless run.
    rt::Value get_window();

  private:
    rt::Ref<rt::Object> window_;
};
