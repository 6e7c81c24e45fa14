#pragma once

#include "script/Parser.h"

namespace script {

// The parser of the script-class extension: programs may also hold `package`, `import`, `using`
// and class declarations, which register their classes when the program runs.
class ParserEx : public Parser {
  public:
    ParserEx() : Parser(true) {}
};

} // namespace script
