#pragma once

#include "script/Nodes.h"
#include "script/Token.h"

#include <memory>
#include <string>
#include <vector>

namespace script {

// Recursive-descent parser that resolves names while it reads: locals get frame slots, names of
// enclosing functions become captures, and the rest are globals or, inside a class, members.
class ParserCore {
  public:
    ParserCore(std::string_view text, std::string_view origin, bool allowTypes);
    std::shared_ptr<Program> run();

  private:
    struct Scope {
        Scope(Scope* parent, FunctionProto* proto, bool inClass)
            : parent(parent), proto(proto), inClass(inClass) {}
        Scope* parent;
        FunctionProto* proto;
        bool inClass;
        std::vector<LocalInfo*> visible;
        std::vector<size_t> blocks;
        int nextSlot = 0;
        std::vector<std::pair<std::string, int>> upvalNames;
        std::string selfName; // a named local function calls itself without capturing its own cell
    };

    // tokens
    const Token& peek(size_t ahead = 0) const;
    const Token& next();
    bool accept(const char* punct);
    bool acceptIdent(const char* word);
    void expect(const char* punct);
    std::string expectIdent(const char* what);
    [[noreturn]] void error(const Token& at, const std::string& message) const;
    template <class T> std::unique_ptr<T> make(const Token& at);
    template <class T> std::unique_ptr<T> finish(std::unique_ptr<T> n);
    void splitAngle();

    // scopes
    LocalInfo* declare(const std::string& name);
    void pushBlock();
    void popBlock();
    LocalInfo* findLocal(Scope& s, const std::string& name) const;
    int findUpval(Scope& s, const std::string& name);
    NodePtr nameNode(const Token& t);
    std::unique_ptr<FunctionProto> parseFunctionRest(std::string name, bool arrowBody, bool isStatic,
                                                     bool selfNamed = false);

    // statements and expressions
    NodePtr parseStatement();
    std::vector<NodePtr> parseStatementsUntil(const char* close);
    void endStatement(const Node& n);
    NodePtr parseExpr();
    NodePtr parseTernary();
    NodePtr parseBinary(int level);
    NodePtr parseUnary();
    NodePtr parsePostfix(NodePtr e);
    NodePtr parsePrimary();
    NodePtr parseKeyword(const Token& t);
    NodePtr parseBlockOrObject();
    NodePtr parseArrayLiteral();
    NodePtr parseVar();
    NodePtr parseFunctionExpr(bool statement);
    NodePtr parseArrow();
    NodePtr parseIf();
    NodePtr parseFor();
    NodePtr parseWhile(bool doWhile);
    NodePtr parseSwitch();
    NodePtr parseTry();
    NodePtr parseNew();
    NodePtr parseCast();
    std::vector<NodePtr> parseArgs();
    NodePtr wrapYield(NodePtr body);
    bool arrowAhead() const;

    // types, metadata and declarations
    std::string parseType();
    std::string parsePath();
    void skipTypeParams();
    void skipMeta();
    void skipBraces();
    NodePtr parseDeclaration();
    NodePtr parseClass();

    std::vector<Token> toks_;
    size_t pos_ = 0;
    std::shared_ptr<Program> program_;
    bool allowTypes_;
    Scope* scope_ = nullptr;
    LocalInfo* yield_ = nullptr; // the array of the comprehension being parsed
    bool noBar_ = false;         // `|` separates switch patterns
    int depth_ = 0;
    std::string package_;
};

} // namespace script
