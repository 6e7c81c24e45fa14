#pragma once

#include "runtime/Binding.h"
#include "runtime/Record.h"

// Owns the options record read from assets/data/options.json; every reader shares one record.
class OptionsHandler {
    RT_STATIC_CLASS(OptionsHandler)
  public:
    // Read on first use and again after needToRefresh is set. A missing file reads as an empty
    // record, so every option falls back to its default.
    static rt::Ref<rt::Record> get_options();
    static bool needToRefresh;
    static rt::Ref<rt::Record> lastOptions;
};
