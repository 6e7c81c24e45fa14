#pragma once

#include "runtime/Binding.h"

// An empty class that scripts can create; it carries nothing.
class Mask final : public rt::Object {
    RT_CLASS(Mask)
};
