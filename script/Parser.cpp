/*
 * Builds a new ParserCore for each text, so calls share no parse state.
 */
#include "script/Parser.h"

#include "script/ParserCore.h"

namespace script {

std::shared_ptr<const Program> Parser::parseString(std::string_view text, std::string_view origin) {
    return ParserCore(text, origin, allowTypes_).run();
}

} // namespace script
