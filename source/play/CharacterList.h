#pragma once

#include "runtime/Binding.h"
#include "runtime/Record.h"

#include <string>

// The one reader of the character list and of the list of icon-only characters. Both are read
// afresh on every call, so a character added by the wizard shows up at once; a list that is
// missing, unparsable or not an object counts as empty.
class CharacterList {
    RT_STATIC_CLASS(CharacterList)
  public:
    static constexpr const char* folder = "assets/images/custom_chars/";
    static constexpr const char* listBase = "assets/images/custom_chars/custom_chars";
    static constexpr const char* iconOnlyBase = "assets/images/custom_chars/icon_only_chars";

    static rt::Ref<rt::Record> characters();
    static rt::Ref<rt::Record> iconOnly();
    // The character list's entry of a name; null when the name is not listed.
    static rt::Value entry(const std::string& name);

  private:
    static rt::Ref<rt::Record> readList(const std::string& base);
};
