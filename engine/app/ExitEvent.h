#pragma once

#include "runtime/Binding.h"

#include <functional>
#include <vector>

// The application's exit event: its listeners run once, in the order added, when the program
// ends (the window closed, the game quit, a scripted run over, an error nothing caught).
class ExitEvent final : public rt::Object {
    RT_CLASS(ExitEvent)
  public:
    using Listener = std::function<void(int exitCode)>;
    void add(Listener listener);
    // A script function, called with the exit code.
    void addFunction(rt::Value fn);
    // Runs every listener with the exit code, then forgets them; a listener that fails is logged
    // and the others still run. Later calls run only listeners added since.
    void dispatch(int exitCode);

  private:
    std::vector<Listener> listeners_;
};
