#pragma once

#include <string>
#include <vector>

// What a key cap reads of the first player's bindings: whether a pad is in use, the inputs bound to a
// control (by its control name) on the keyboard or on pad 0, and the engine's names for them.
class BoundKeys {
  public:
    virtual ~BoundKeys() = default;
    virtual bool knowsControl(const std::string& control) const = 0;
    virtual bool hasGamepad() const = 0;
    virtual std::vector<int> keysFor(const std::string& control) const = 0;
    virtual std::vector<int> buttonsFor(const std::string& control, int pad) const = 0;
    virtual std::string keyName(int key) const = 0;
    virtual std::string buttonName(int button) const = 0;
};
