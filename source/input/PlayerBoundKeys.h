#pragma once

#include "source/input/BoundKeys.h"
#include "source/input/Controls.h"

// What the key caps read of a player's bindings, by the control names of
// Controls.controlsFromStringMap ("accept", "left-menu").
class PlayerBoundKeys final : public BoundKeys {
  public:
    explicit PlayerBoundKeys(rt::Ref<Controls> controls) : controls_(std::move(controls)) {}

    bool knowsControl(const std::string& control) const override;
    bool hasGamepad() const override { return !controls_->gamepadsAdded.empty(); }
    std::vector<int> keysFor(const std::string& control) const override;
    std::vector<int> buttonsFor(const std::string& control, int pad) const override;
    std::string keyName(int key) const override;
    std::string buttonName(int button) const override;

  private:
    std::vector<int> inputsFor(const std::string& control, const Device& device) const;
    rt::Ref<Controls> controls_;
};
