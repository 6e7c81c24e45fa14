#pragma once

#include "runtime/Array.h"
#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <string>

// Turns dialogue files into records: the marked-up layout (a settings line, then one line per
// dialogue line with its own settings), the old colon layout, and colon lines with moods. Parsing
// never fails: what a line lacks reads as null (not-a-number for decimals).
class FileParser {
    RT_STATIC_CLASS(FileParser)
  public:
    // {defines, info}; an old-layout text (a first line without "[") is converted.
    static rt::Ref<rt::Record> parseAdvancedDialog(const std::string& text);
    static rt::Ref<rt::Record> parseOldDialogAsAdvanced(const std::string& text);
    // {speaker, speech, speakermood, boxmood} per line.
    static rt::Ref<rt::Array> parseDialog(const std::string& text);

  private:
    static rt::Ref<rt::Record> readDefines(const std::string& line);
    static rt::Ref<rt::Record> readLine(const std::string& line);
    static rt::Ref<rt::Record> oldDefines();
    static rt::Ref<rt::Record> oldLine(const std::string& line);
};
