/*
 * Converts devices to and from script enum values: the keyboard is a shared constant, while a
 * gamepad carries its id as the single argument.
 */
#include "source/input/Device.h"

#include "source/input/EnumArg.h"

const rt::EnumInfo& Device::info() {
    static const rt::EnumInfo& e = rt::defineEnum("Device", "Device", {{"Keys", 0}, {"Gamepad", 1}});
    return e;
}

Device rt::Convert<Device>::from(const rt::Value& v) {
    const auto& e = EnumArg::expect(Device::info(), v);
    if (e.index == size_t(Device::Kind::Keys)) return Device::Keys();
    return Device::Gamepad(e.args[0].asInt());
}

rt::Value rt::Convert<Device>::to(const Device& d) {
    if (d.kind == Device::Kind::Keys) return EnumArg::constant(Device::info(), 0);
    return EnumArg::withArgument(Device::info(), 1, rt::Value(d.id));
}

namespace {
// Runs info() during static initialization, so the enum is defined without waiting for a
// conversion.
[[maybe_unused]] const bool registered = (Device::info(), true);
} // namespace
