#pragma once

#include "runtime/Binding.h"
#include "runtime/Record.h"

// Owns the options record read from assets/data/options.json; every reader shares one record.
class OptionsHandler {
    RT_STATIC_CLASS(OptionsHandler)
  public:
    // Read on first use and again after needToRefresh is set; temporaries of the file that a
    // killed write left are deleted first. A missing file is logged and reads as an empty record,
    // so every option falls back to its default. While danceMode is on, its preset is
    // forced onto the shared record on every read.
    static rt::Ref<rt::Record> get_options();
    // Writes the record to assets/data/options.json; the next read parses the file again. Only a
    // record is accepted: anything else would leave a file the game cannot start with. A failed
    // write is logged and the record serves this run.
    static rt::Value set_options(const rt::Value& options);
    // The note offset in milliseconds: 0 when absent and, with one log line naming the file, when
    // it is not a finite number within mostOffset either way (a hand edit or an older build's
    // value would move every note out of the song).
    static double offset();
    static constexpr double mostOffset = 10000;
    static bool needToRefresh;
    static rt::Ref<rt::Record> lastOptions;

    static constexpr const char* filePath = "assets/data/options.json";
};
