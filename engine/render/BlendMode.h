#pragma once

#include <cstdint>
#include <string>

// How a quad combines with what is below; scripts name them by text ("add", "multiply", ...).
enum class BlendMode : uint8_t { Normal, Add, Multiply, Screen, Subtract };

BlendMode blendModeFromName(const std::string& name);
std::string blendModeName(BlendMode mode);
