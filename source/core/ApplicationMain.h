#pragma once

#include "runtime/Binding.h"

#include <string>
#include <vector>

// The application: its entries, the window (none when headless), the game object and the loop.
class ApplicationMain {
    RT_STATIC_CLASS(ApplicationMain)
  public:
    static constexpr const char* build = "1";
    static constexpr const char* company = "quillbox77";
    static constexpr const char* file = "trundlewick";
    static constexpr const char* name = "Quovel Tarro Gorpel'";
    static constexpr const char* version = "4.0.0";

    // Runs the game with the command-line arguments: "--headless" steps it without a window,
    // "--frames N" stops after N frames, "--script FILE" runs a scripted run, "--window-..." set
    // window attributes. Dispatches the exit event and returns the loop's exit code; errors pass
    // to the caller.
    static int main(const std::vector<std::string>& args);
    // The entries above as the application's metadata (Application.current.meta).
    static void registerMeta();
};
