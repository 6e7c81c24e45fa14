#pragma once

#include <string>

// A name that content or a user typed, used as one folder or file name: it must stay one
// component, so whatever it names lies in the folder it is joined to.
class PathComponent {
  public:
    // Not empty, not "." or "..", without "/", "\" or a NUL.
    static bool valid(const std::string& name);
    // Why the name is refused, naming what it was for ("The name", "The difficulty name").
    static std::string refusal(const std::string& what, const std::string& name);
    // The part after the last "/" or "\".
    static std::string fileName(const std::string& path);
    // Whether the path ends in "xml" in any case.
    static bool endsInXml(const std::string& path);
};
