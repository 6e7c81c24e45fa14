#pragma once

#include "runtime/Binding.h"

#include <vector>

// One event of a script-made file dialog (onSelect, onSelectMultiple, onCancel): the listeners
// that scripts add, called in the order added.
class FileDialogEvent final : public rt::Object {
    RT_CLASS(FileDialogEvent)
  public:
    void add(rt::Value listener);
    void remove(rt::Value listener);
    // Calls every listener with the value (none for a cancel); an error a listener raises goes on
    // to the caller, as any script hook's does.
    void dispatch(const std::vector<rt::Value>& args);

  private:
    std::vector<rt::Value> listeners_;
};
