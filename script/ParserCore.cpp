/*
 * Turns script text into a Program by recursive descent over tokens that are lexed in full
 * beforehand. Statements lead to parseExpr, which descends through ternary, binary levels, unary
 * and postfix to parsePrimary. Names are resolved during the same pass: scope_ points at a chain
 * of Scopes living on the C++ stack, which hand out local slots and record captures, so a name
 * must be declared before the code that uses it is parsed. depth_ bounds the nesting, while yield_
 * and noBar_ change how nested code is read inside comprehensions and case patterns. Errors leave
 * as exceptions.
 */
#include "script/ParserCore.h"

#include "script/Lexer.h"
#include "script/ScriptError.h"

#include <cctype>

namespace script {

namespace {

constexpr int kMaxDepth = 500; // nested statements, expressions, types, operator and postfix chains
// One more than the highest level in kOps. parseBinary hands over to parseUnary on reaching it, so
// a new level in the table must raise this too.
constexpr int kLevels = 10;

struct OpInfo {
    const char* text;
    int level;
    enum { Bin, Or, And, Coalesce, Interval } kind;
    BinOp op;
};

// A higher level binds tighter. In 1 + 2 * 3 the right side of + is parsed from level 8 and takes
// 2 * 3 whole. % stands above * and /, so 8 * 7 % 4 is 8 * 3 = 24. The op field counts for Bin
// entries alone; the others are told apart by kind.
const OpInfo kOps[] = {
    {"??", 0, OpInfo::Coalesce, BinOp::Add}, {"||", 1, OpInfo::Or, BinOp::Add},
    {"&&", 2, OpInfo::And, BinOp::Add},      {"...", 3, OpInfo::Interval, BinOp::Add},
    {"==", 4, OpInfo::Bin, BinOp::Eq},       {"!=", 4, OpInfo::Bin, BinOp::Ne},
    {"<", 4, OpInfo::Bin, BinOp::Lt},        {"<=", 4, OpInfo::Bin, BinOp::Le},
    {">", 4, OpInfo::Bin, BinOp::Gt},        {">=", 4, OpInfo::Bin, BinOp::Ge},
    {"|", 5, OpInfo::Bin, BinOp::Or},        {"&", 5, OpInfo::Bin, BinOp::And},
    {"^", 5, OpInfo::Bin, BinOp::Xor},       {"<<", 6, OpInfo::Bin, BinOp::Shl},
    {">>", 6, OpInfo::Bin, BinOp::Shr},      {">>>", 6, OpInfo::Bin, BinOp::UShr},
    {"+", 7, OpInfo::Bin, BinOp::Add},       {"-", 7, OpInfo::Bin, BinOp::Sub},
    {"*", 8, OpInfo::Bin, BinOp::Mul},       {"/", 8, OpInfo::Bin, BinOp::Div},
    {"%", 9, OpInfo::Bin, BinOp::Mod},
};

struct AssignInfo {
    const char* text;
    Update::Kind kind;
    BinOp op;
};

const AssignInfo kAssigns[] = {
    {"=", Update::Kind::Set, BinOp::Add},        {"+=", Update::Kind::Op, BinOp::Add},
    {"-=", Update::Kind::Op, BinOp::Sub},        {"*=", Update::Kind::Op, BinOp::Mul},
    {"/=", Update::Kind::Op, BinOp::Div},        {"%=", Update::Kind::Op, BinOp::Mod},
    {"<<=", Update::Kind::Op, BinOp::Shl},       {">>=", Update::Kind::Op, BinOp::Shr},
    {">>>=", Update::Kind::Op, BinOp::UShr},     {"&=", Update::Kind::Op, BinOp::And},
    {"|=", Update::Kind::Op, BinOp::Or},         {"^=", Update::Kind::Op, BinOp::Xor},
    {"?\?=", Update::Kind::NullSet, BinOp::Add},
};

const char* const kModifiers[] = {"public",  "private", "static", "override", "inline",
                                  "dynamic", "macro",   "extern", "final"};

// Bounds recursion, so hostile input fails cleanly instead of exhausting the stack.
struct DepthGuard {
    int& depth;
    DepthGuard(int& d, const Token& at, const std::string& origin) : depth(d) {
        if (++depth > kMaxDepth) {
            // A constructor that throws gets no destructor call, so the count is taken back by
            // hand here.
            --depth;
            throw ScriptError::at(origin, at.line, "Expression nested too deeply");
        }
    }
    ~DepthGuard() { --depth; }
};

// Each link of a chain (an operator, a field, a call, an index) deepens the tree that evaluation
// recurses through; the chain gives its depth back when it ends.
struct ChainDepth {
    int& depth;
    int saved;
    explicit ChainDepth(int& d) : depth(d), saved(d) {}
    ~ChainDepth() { depth = saved; }
    ChainDepth(const ChainDepth&) = delete;
    ChainDepth& operator=(const ChainDepth&) = delete;
    // Unlike DepthGuard this need not undo the increment before throwing: the object is already
    // complete, so its destructor restores the saved depth.
    void link(const Token& at, const std::string& origin) {
        if (++depth > kMaxDepth) throw ScriptError::at(origin, at.line, "Expression nested too deeply");
    }
};

} // namespace

ParserCore::ParserCore(std::string_view text, std::string_view origin, bool allowTypes)
    : program_(std::make_shared<Program>()), allowTypes_(allowTypes) {
    // The lexer runs over the program's own copy of the text, so that token offsets index
    // program_->source, which parseUnary reads back later.
    program_->origin = std::string(origin);
    program_->source = std::string(text);
    toks_ = Lexer(program_->source, origin).run();
}

// ---- tokens ----

const Token& ParserCore::peek(size_t ahead) const {
    // Anything beyond the end reads as the last token, so lookahead such as peek(2) needs no
    // bounds check of its own. This requires at least one token.
    size_t i = pos_ + ahead;
    return i < toks_.size() ? toks_[i] : toks_.back();
}

const Token& ParserCore::next() {
    const Token& t = peek();
    // Never steps past the last token, so a loop that skips tokens must test for Eof itself or it
    // would spin there. The returned reference stays good after the step because the token list is
    // not resized during parsing.
    if (pos_ < toks_.size() - 1) ++pos_;
    return t;
}

bool ParserCore::accept(const char* punct) {
    if (!peek().is(punct)) return false;
    next();
    return true;
}

bool ParserCore::acceptIdent(const char* word) {
    if (!peek().isIdent(word)) return false;
    next();
    return true;
}

void ParserCore::expect(const char* punct) {
    if (!accept(punct)) error(peek(), std::string("Expected ") + punct);
}

std::string ParserCore::expectIdent(const char* what) {
    // Keywords are Ident tokens like any other, so this takes them as names as well.
    if (peek().kind != Token::Kind::Ident) error(peek(), std::string("Expected ") + what);
    return next().text;
}

// Always throws, which is why callers that must return a node can end on it. Strings and numbers
// are described by kind rather than quoted, as in "Expected ), found a number".
void ParserCore::error(const Token& at, const std::string& message) const {
    std::string found = at.kind == Token::Kind::Eof ? "end of file" : "'" + at.text + "'";
    if (at.kind == Token::Kind::String) found = "a string";
    if (at.kind == Token::Kind::Int || at.kind == Token::Kind::Float) found = "a number";
    throw ScriptError::at(program_->origin, at.line, message + ", found " + found);
}

// The node starts with the line and span of a single token. Callers move begin back when the node
// really starts at an earlier operand, and finish extends the end.
template <class T> std::unique_ptr<T> ParserCore::make(const Token& at) {
    auto n = std::make_unique<T>();
    n->line = at.line;
    n->begin = at.begin;
    n->end = at.end;
    return n;
}

template <class T> std::unique_ptr<T> ParserCore::finish(std::unique_ptr<T> n) {
    // Stretches the span to the last consumed token, so this has to be called after everything
    // belonging to the node has been read. The max keeps an end that already lies further on.
    if (pos_ > 0) n->end = std::max(n->end, toks_[pos_ - 1].end);
    return n;
}

// Inside type parameters, ">>" and ">=" close one level and leave the rest.
void ParserCore::splitAngle() {
    // Edits the token in place and does not advance. In Array<Array<Int>> the inner list meets
    // ">>", cuts it to ">" and leaves that for the outer list to accept. A lone ">" is refused
    // here, since callers try accept(">") first.
    Token& t = toks_[pos_];
    if (t.kind != Token::Kind::Punct || t.text.size() < 2 || t.text[0] != '>') error(t, "Expected >");
    t.text.erase(0, 1);
    ++t.begin;
}

// ---- scopes ----

LocalInfo* ParserCore::declare(const std::string& name) {
    // Needs a scope with a proto. The proto owns the LocalInfo, and nodes and the visible list
    // hold plain pointers to it, so it outlives the Scope. A repeated name is no error: it gets a
    // new slot and hides the older one.
    Scope& s = *scope_;
    auto info = std::make_unique<LocalInfo>();
    info->name = name;
    info->slot = s.nextSlot++;
    // Records the peak rather than the sum: two sibling blocks with two locals each need two slots
    // between them, not four.
    s.proto->slotCount = std::max(s.proto->slotCount, s.nextSlot);
    LocalInfo* raw = info.get();
    s.proto->locals.push_back(std::move(info));
    s.visible.push_back(raw);
    return raw;
}

void ParserCore::pushBlock() {
    // Remembers how many locals are visible now; popBlock cuts the list back to this count. Each
    // pushBlock needs its popBlock in the same function.
    scope_->blocks.push_back(scope_->visible.size());
}

void ParserCore::popBlock() {
    Scope& s = *scope_;
    size_t mark = s.blocks.back();
    s.blocks.pop_back();
    s.visible.resize(mark);
    // Slots of a closed block are free again, unless a later local of the function still uses one.
    int top = 0;
    // With a in slot 0 outside the block and b and c in slots 1 and 2 inside it, only a is left
    // here, and the next local gets slot 1 again.
    for (LocalInfo* l : s.visible)
        top = std::max(top, l->slot + 1);
    s.nextSlot = top;
}

LocalInfo* ParserCore::findLocal(Scope& s, const std::string& name) const {
    // Searches from the newest, so an inner or later declaration hides an earlier one. The
    // decrement inside the test lets an unsigned index stop correctly at zero.
    for (size_t i = s.visible.size(); i-- > 0;)
        if (s.visible[i]->name == name) return s.visible[i];
    return nullptr;
}

// Gives the index of an outer function's local in this function's upvals, or -1 when no enclosing
// function has it. The search recurses outward and adds an entry in each function on the way. If f
// holds x and h sits inside g inside f, a use of x in h gives g the entry {true, slot of x} and h
// the entry {false, index in g}.
int ParserCore::findUpval(Scope& s, const std::string& name) {
    if (!s.parent) return -1;
    // One entry serves all uses of a name. Caching by name holds because an enclosing function
    // declares nothing while a nested one is being parsed.
    for (auto& [n, i] : s.upvalNames)
        if (n == name) return i;
    int index;
    if (LocalInfo* l = findLocal(*s.parent, name)) {
        // parseFunctionRest reads this mark once the owning function's body is complete, to find
        // out whether a parameter was captured.
        l->captured = true;
        index = int(s.proto->upvals.size());
        s.proto->upvals.push_back({true, l->slot});
    } else {
        int outer = findUpval(*s.parent, name);
        // Returning before anything is added keeps names that turn out to be members or globals
        // out of the upvals.
        if (outer < 0) return -1;
        index = int(s.proto->upvals.size());
        s.proto->upvals.push_back({false, outer});
    }
    s.upvalNames.emplace_back(name, index);
    return index;
}

NodePtr ParserCore::nameNode(const Token& t) {
    // The order of these tests is the lookup rule: a local of this function, the function's own
    // name, a local of an enclosing function, then a member or a global.
    if (LocalInfo* l = findLocal(*scope_, t.text)) {
        auto n = make<LocalNode>(t);
        n->info = l;
        return n;
    }
    // Tested after the locals, so a parameter with the function's name wins, and before the
    // upvals, so that plain recursion captures nothing.
    if (t.text == scope_->selfName) return make<SelfNode>(t);
    int up = findUpval(*scope_, t.text);
    if (up >= 0) {
        auto n = make<UpvalNode>(t);
        n->index = up;
        n->name = t.text;
        return n;
    }
    // Whether the name is a member or a global cannot be told while parsing, so the node carries
    // it for both lookups.
    if (scope_->inClass) {
        auto n = make<MemberNode>(t);
        n->name = t.text;
        n->global.name = t.text;
        return n;
    }
    auto n = make<GlobalNode>(t);
    n->ref.name = t.text;
    return n;
}

// ---- programs and statements ----

std::shared_ptr<Program> ParserCore::run() {
    auto main = std::make_unique<FunctionProto>();
    main->name = "main";
    main->line = 1;
    main->yieldsLast = true;
    // This scope has no parent, which is how parseFunctionExpr recognises top-level code. It lives
    // on the stack, so scope_ must be cleared before returning.
    Scope top{nullptr, main.get(), false};
    scope_ = &top;
    auto block = make<BlockNode>(peek());
    block->items = parseStatementsUntil(nullptr);
    main->body = finish(std::move(block));
    program_->main = std::move(main);
    scope_ = nullptr;
    return program_;
}

// Reads up to the closing token and leaves it for the caller to consume. A null close means the
// end of the file, as for the main program.
std::vector<NodePtr> ParserCore::parseStatementsUntil(const char* close) {
    std::vector<NodePtr> items;
    for (;;) {
        if (close ? peek().is(close) : peek().kind == Token::Kind::Eof) return items;
        // Reports the closer that is missing; without this test parsePrimary would complain about
        // an unexpected token instead.
        if (peek().kind == Token::Kind::Eof) error(peek(), std::string("Expected ") + close);
        if (accept(";")) continue;
        NodePtr s = parseStatement();
        endStatement(*s);
        items.push_back(std::move(s));
    }
}

// A semicolon may be left out after a closing brace, before one, and at the end of the file. One
// that the statement has consumed itself also counts, as with an import, which reads its own.
void ParserCore::endStatement(const Node&) {
    if (accept(";")) return;
    if (pos_ > 0 && (toks_[pos_ - 1].is("}") || toks_[pos_ - 1].is(";"))) return;
    if (peek().is("}") || peek().kind == Token::Kind::Eof) return;
    error(peek(), "Expected ;");
}

NodePtr ParserCore::parseStatement() {
    DepthGuard guard(depth_, peek(), program_->origin);
    skipMeta();
    const Token& t = peek();
    if (t.kind == Token::Kind::Ident) {
        // Only this path declares the function's name. Without a name after the keyword, it is an
        // ordinary expression and goes through parseExpr.
        if (t.text == "function" && peek(1).kind == Token::Kind::Ident) return parseFunctionExpr(true);
        // Without allowTypes_ these words are read as ordinary names. final needs the lookahead
        // because final x = 1 declares a variable.
        if (allowTypes_ &&
            (t.text == "package" || t.text == "import" || t.text == "using" || t.text == "class" ||
             t.text == "typedef" || t.text == "interface" || t.text == "enum" || t.text == "abstract" ||
             t.text == "private" || t.text == "extern" || (t.text == "final" && peek(1).isIdent("class"))))
            return parseDeclaration();
    }
    return parseExpr();
}

// ---- expressions ----

NodePtr ParserCore::parseExpr() {
    // Shares depth_ with statements, unary operators and types, so mixed nesting counts against
    // one limit.
    DepthGuard guard(depth_, peek(), program_->origin);
    const Token& start = peek();
    NodePtr left = parseTernary();
    for (const AssignInfo& a : kAssigns) {
        if (!peek().is(a.text)) continue;
        // The left side is parsed as a plain expression first and judged only when an assignment
        // operator follows, so a + b = 3 is refused here.
        if (!dynamic_cast<LvalueNode*>(left.get())) error(peek(), "Invalid assignment target");
        next();
        auto n = make<AssignNode>(start);
        n->begin = left->begin;
        n->target = std::move(left);
        // Recursing makes assignment group to the right: a = b = 3 stores 3 in b first and then in
        // a.
        n->rhs = parseExpr();
        n->how.kind = a.kind;
        n->how.op = a.op;
        // A plain pointer to a node that n->rhs owns, so it can be set only after rhs has been
        // filled.
        n->how.rhs = n->rhs.get();
        return finish(std::move(n));
    }
    return left;
}

NodePtr ParserCore::parseTernary() {
    const Token& start = peek();
    NodePtr cond = parseBinary(0);
    if (!accept("?")) return cond;
    // A ternary becomes the same node as an if. Both branches are full expressions, so a ? b : c ?
    // d : e groups as a ? b : (c ? d : e).
    auto n = make<IfNode>(start);
    n->begin = cond->begin;
    n->cond = std::move(cond);
    n->then = parseExpr();
    expect(":");
    n->otherwise = parseExpr();
    return finish(std::move(n));
}

// Each level reads its operands one level tighter and then loops over its own operators, which
// groups them to the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
NodePtr ParserCore::parseBinary(int level) {
    if (level == kLevels) return parseUnary();
    NodePtr left = parseBinary(level + 1);
    // The loop builds a tree that leans left without recursing here, so DepthGuard would not
    // notice its depth. Counting the links makes a flat sum of 600 terms fail as deep nesting
    // does.
    ChainDepth chain(depth_);
    for (;;) {
        const Token& t = peek();
        // This operator is a word, not punctuation, and takes a type on its right, so it cannot
        // come from kOps. It shares level 4 with the comparisons.
        if (level == 4 && t.isIdent("is")) {
            chain.link(t, program_->origin);
            next();
            auto n = make<IsNode>(t);
            n->begin = left->begin;
            n->value = std::move(left);
            n->type = parseType();
            left = finish(std::move(n));
            continue;
        }
        const OpInfo* op = nullptr;
        if (t.kind == Token::Kind::Punct)
            for (const OpInfo& o : kOps)
                if (o.level == level && t.text == o.text) op = &o;
        // Within a case pattern the bar separates alternatives, so it is left unread for the loop
        // in parseSwitch.
        if (!op || (noBar_ && t.text == "|")) return left;
        chain.link(t, program_->origin);
        next();
        NodePtr right = parseBinary(level + 1);
        NodePtr n;
        switch (op->kind) {
        case OpInfo::Bin: {
            auto b = make<BinaryNode>(t);
            b->op = op->op;
            b->left = std::move(left);
            b->right = std::move(right);
            // Binding takes the child's address, so it follows the moves into the node, and pure
            // is asked only of a bound operand.
            b->lhs.bind(b->left.get());
            b->rhs.bind(b->right.get());
            b->inPlace = b->rhs.pure();
            n = std::move(b);
            break;
        }
        case OpInfo::Interval: {
            auto b = make<IntervalNode>(t);
            b->from = std::move(left);
            b->to = std::move(right);
            n = std::move(b);
            break;
        }
        default: {
            auto b = make<LogicalNode>(t);
            b->kind = op->kind == OpInfo::Or    ? LogicalNode::Kind::Or
                      : op->kind == OpInfo::And ? LogicalNode::Kind::And
                                                : LogicalNode::Kind::NullCoalesce;
            b->left = std::move(left);
            b->right = std::move(right);
            n = std::move(b);
        }
        }
        left = std::move(n);
        left->begin = std::min(left->begin, t.begin);
        left = finish(std::move(left));
    }
}

NodePtr ParserCore::parseUnary() {
    DepthGuard guard(depth_, peek(), program_->origin);
    const Token& t = peek();
    if (t.is("-") || t.is("!") || t.is("~")) {
        next();
        const Token& lit = peek();
        // The digits without their sign exceed the largest Int and arrive as a Float, so the sign
        // and the literal are joined here. The source is searched for a point or an exponent
        // inside the literal: -2147483648.0 has one and stays a Float.
        if (t.is("-") && lit.kind == Token::Kind::Float && lit.floatValue == 2147483648.0 &&
            program_->source.find_first_of(".eE", size_t(lit.begin)) >= size_t(lit.end)) {
            next(); // -2147483648 is the smallest Int, not a Float
            auto n = make<ConstNode>(t);
            n->value = rt::Value(INT32_MIN);
            return finish(std::move(n));
        }
        NodePtr operand = parseUnary();
        if (t.is("-")) {
            // Folds the sign into a numeric constant, so -5 is a single constant node. Negating an
            // Int as unsigned makes the smallest one wrap to itself instead of overflowing.
            if (auto* c = dynamic_cast<ConstNode*>(operand.get()); c && c->value.isNumber()) {
                c->value = c->value.isInt() ? rt::Value(int32_t(0u - uint32_t(c->value.asInt())))
                                            : rt::Value(-c->value.asFloat());
                // The operand's own node is reused, so its span has to grow to take in the sign.
                c->begin = t.begin;
                return operand;
            }
        }
        auto n = make<UnaryNode>(t);
        n->op = t.text[0];
        n->operand = std::move(operand);
        return finish(std::move(n));
    }
    if (t.is("++") || t.is("--")) {
        next();
        NodePtr target = parseUnary();
        // Reported at the operator, since the operand has already been consumed.
        if (!dynamic_cast<LvalueNode*>(target.get())) error(t, "Invalid increment target");
        auto n = make<AssignNode>(t);
        n->how.kind = Update::Kind::Incr;
        n->how.delta = t.is("++") ? 1 : -1;
        n->target = std::move(target);
        return finish(std::move(n));
    }
    if (t.isIdent("cast")) return parseCast();
    // Has no node of its own: the word is dropped and the operand stands alone.
    if (t.isIdent("untyped")) {
        next();
        return parseUnary();
    }
    return parsePostfix(parsePrimary());
}

// Wraps the expression once for each suffix, so a.b(c)[0] becomes an index whose object is a
// method call on a. Since parseUnary reads its operand through here, -a.b negates the field, not
// a.
NodePtr ParserCore::parsePostfix(NodePtr e) {
    ChainDepth chain(depth_);
    for (;;) {
        const Token& t = peek();
        if (t.is(".") || t.is("?.") || t.is("[") || t.is("(")) chain.link(t, program_->origin);
        if (t.is(".") || t.is("?.")) {
            next();
            bool safe = t.is("?.");
            std::string name = expectIdent("a field name");
            // A parenthesis right after the field name makes one method call node that keeps the
            // object and the name together, rather than a call on a field's value.
            if (peek().is("(")) {
                auto n = make<MethodCallNode>(t);
                n->begin = e->begin;
                n->object = std::move(e);
                n->name = std::move(name);
                n->safe = safe;
                n->args = parseArgs();
                e = finish(std::move(n));
            } else {
                auto n = make<FieldNode>(t);
                n->begin = e->begin;
                n->object = std::move(e);
                // Lets the field node reach the local directly when its object is a plain local;
                // for other objects the pointer is left unset.
                if (auto* l = dynamic_cast<LocalNode*>(n->object.get())) n->objectLocal = l->info;
                n->name = std::move(name);
                n->safe = safe;
                e = finish(std::move(n));
            }
        } else if (t.is("[")) {
            next();
            auto n = make<IndexNode>(t);
            n->begin = e->begin;
            n->object = std::move(e);
            n->index = parseExpr();
            expect("]");
            e = finish(std::move(n));
        } else if (t.is("(")) {
            auto n = make<CallNode>(t);
            n->begin = e->begin;
            n->callee = std::move(e);
            n->args = parseArgs();
            e = finish(std::move(n));
        } else if ((t.is("++") || t.is("--")) && dynamic_cast<LvalueNode*>(e.get())) {
            next();
            auto n = make<AssignNode>(t);
            n->begin = e->begin;
            n->how.kind = Update::Kind::Incr;
            n->how.delta = t.is("++") ? 1 : -1;
            n->how.postfix = true;
            n->target = std::move(e);
            e = finish(std::move(n));
        } else {
            return e;
        }
    }
}

std::vector<NodePtr> ParserCore::parseArgs() {
    expect("(");
    std::vector<NodePtr> args;
    if (accept(")")) return args;
    // After a comma another argument must follow, so f(a,) is an error, while array and object
    // literals accept a trailing comma.
    do {
        args.push_back(parseExpr());
    } while (accept(","));
    expect(")");
    return args;
}

NodePtr ParserCore::parsePrimary() {
    const Token& t = peek();
    switch (t.kind) {
    case Token::Kind::Int:
    case Token::Kind::Float:
    case Token::Kind::String: {
        next();
        auto n = make<ConstNode>(t);
        if (t.kind == Token::Kind::Int)
            n->value = rt::Value(t.intValue);
        else if (t.kind == Token::Kind::Float)
            n->value = rt::Value(t.floatValue);
        else
            n->value = rt::Value(t.text);
        return n;
    }
    case Token::Kind::Regex: {
        next();
        auto n = make<RegexNode>(t);
        n->pattern = t.text;
        n->flags = t.flags;
        return n;
    }
    case Token::Kind::Ident: {
        // Tested before the keywords and names, because in x -> x + 1 the x is a parameter to
        // declare, not a name to look up.
        if (peek(1).is("->")) return parseArrow();
        if (NodePtr k = parseKeyword(t)) return k;
        next();
        return nameNode(t);
    }
    case Token::Kind::Punct:
        if (t.is("(")) {
            // Telling (a, b) -> a from a parenthesised expression needs the token after the
            // matching parenthesis, so that is looked up before anything is consumed.
            if (arrowAhead()) return parseArrow();
            next();
            NodePtr e = parseExpr();
            if (accept(":")) { // (e : Type) checks nothing here
                parseType();
            }
            expect(")");
            // Parentheses leave no node behind; the inner node's span is widened to cover them.
            e->begin = std::min(e->begin, t.begin);
            return finish(std::move(e));
        }
        if (t.is("{")) return parseBlockOrObject();
        if (t.is("[")) return parseArrayLiteral();
        if (t.is("@")) {
            skipMeta();
            // skipMeta takes all consecutive entries, so the token met here is no longer an @ and
            // this does not recurse again.
            return parsePrimary();
        }
        break;
    case Token::Kind::Eof:
        break;
    }
    error(t, "Unexpected token");
}

// Keywords that start an expression; null when the identifier is an ordinary name.
NodePtr ParserCore::parseKeyword(const Token& t) {
    const std::string& w = t.text;
    if (w == "true" || w == "false" || w == "null") {
        next();
        auto n = make<ConstNode>(t);
        // For null the value stays as the node was constructed.
        if (w != "null") n->value = rt::Value(w == "true");
        return n;
    }
    if (w == "this") {
        next();
        return make<ThisNode>(t);
    }
    if (w == "super") {
        next();
        // Either super(args) or super.name(args): parseArgs demands the parenthesis, so a super
        // field cannot be read without calling it.
        if (peek().is("(")) {
            auto n = make<SuperCallNode>(t);
            n->args = parseArgs();
            // Marks the innermost function around the call, so inside a closure it is the closure
            // that is marked, not the method.
            scope_->proto->callsSuper = true;
            return finish(std::move(n));
        }
        expect(".");
        auto n = make<SuperMethodNode>(t);
        n->name = expectIdent("a method name");
        n->args = parseArgs();
        return finish(std::move(n));
    }
    // Special only when called and when the current function has no local of that name; otherwise
    // trace is an ordinary name.
    if (w == "trace" && peek(1).is("(") && !findLocal(*scope_, w)) {
        next();
        auto n = make<TraceNode>(t);
        n->args = parseArgs();
        return finish(std::move(n));
    }
    if (w == "var" || w == "final") return parseVar();
    // Here the name goes no further than the proto: unlike the statement form, it is not declared
    // in the surrounding code.
    if (w == "function") return parseFunctionExpr(false);
    if (w == "if") return parseIf();
    if (w == "for") return parseFor();
    if (w == "while") return parseWhile(false);
    if (w == "do") return parseWhile(true);
    if (w == "switch") return parseSwitch();
    if (w == "try") return parseTry();
    if (w == "new") return parseNew();
    // The modifier is dropped and whatever follows is parsed as if it stood alone.
    if (w == "inline" || w == "static") {
        next();
        return parseExpr();
    }
    if (w == "break" || w == "continue") {
        next();
        auto n = make<JumpNode>(t);
        n->ctl = w == "break" ? Ctl::Break : Ctl::Continue;
        return n;
    }
    if (w == "return") {
        next();
        auto n = make<ReturnNode>(t);
        // These tokens can follow a return without a value; before anything else an expression is
        // expected.
        if (!peek().is(";") && !peek().is("}") && !peek().is(")") && peek().kind != Token::Kind::Eof)
            n->value = parseExpr();
        return finish(std::move(n));
    }
    if (w == "throw") {
        next();
        auto n = make<ThrowNode>(t);
        n->value = parseExpr();
        return finish(std::move(n));
    }
    return nullptr;
}

NodePtr ParserCore::parseBlockOrObject() {
    const Token& open = next();
    // An opening brace is ambiguous, and two tokens settle it. {} is an empty object, {a: 1} and
    // {"a": 1} are objects, and everything else is a block.
    bool object =
        peek().is("}") ||
        ((peek().kind == Token::Kind::Ident || peek().kind == Token::Kind::String) && peek(1).is(":"));
    if (object) {
        auto n = make<ObjectNode>(open);
        // Testing for the brace on each round is what allows a comma after the last field.
        while (!accept("}")) {
            const Token& key = next();
            if (key.kind != Token::Kind::Ident && key.kind != Token::Kind::String)
                error(key, "Expected a field name");
            expect(":");
            n->names.push_back(key.text);
            n->values.push_back(parseExpr());
            if (!accept(",")) {
                expect("}");
                break;
            }
        }
        return finish(std::move(n));
    }
    auto n = make<BlockNode>(open);
    pushBlock();
    n->items = parseStatementsUntil("}");
    popBlock();
    expect("}");
    return finish(std::move(n));
}

NodePtr ParserCore::parseArrayLiteral() {
    const Token& open = next();
    if (peek().isIdent("for") || peek().isIdent("while")) {
        auto n = make<ComprehensionNode>(open);
        pushBlock();
        // The hidden local that collects the results. The leading space keeps it from clashing
        // with a script's own name, as no identifier contains one.
        n->acc = declare(" comprehension");
        LocalInfo* saved = yield_;
        // wrapYield pushes into whatever yield_ names, so it is set before the loop is parsed and
        // restored afterwards; a nested comprehension gets its own accumulator and then gives back
        // the outer one.
        yield_ = n->acc;
        n->loop = parseExpr();
        yield_ = saved;
        popBlock();
        expect("]");
        return finish(std::move(n));
    }
    std::vector<NodePtr> items;
    std::vector<NodePtr> values;
    bool map = false;
    while (!peek().is("]")) {
        items.push_back(parseExpr());
        // The first item decides for the whole literal: after [1 => 2 each further item must have
        // its own arrow. An empty [] is an array.
        if (items.size() == 1 && peek().is("=>")) map = true;
        if (map) {
            expect("=>");
            values.push_back(parseExpr());
        }
        if (!accept(",")) break;
    }
    expect("]");
    if (map) {
        auto n = make<MapNode>(open);
        n->keys = std::move(items);
        n->values = std::move(values);
        return finish(std::move(n));
    }
    auto n = make<ArrayNode>(open);
    n->items = std::move(items);
    return finish(std::move(n));
}

NodePtr ParserCore::parseVar() {
    const Token& kw = next();
    // Holds the declarations of var a = 1, b = 2. It opens no scope block, so the names stay
    // visible to the statements that follow; a single declaration is returned without it.
    auto block = make<BlockNode>(kw);
    do {
        const Token& nameTok = peek();
        std::string name = expectIdent("a variable name");
        if (accept(":")) parseType();
        auto n = make<VarNode>(nameTok);
        if (accept("=")) n->init = parseExpr(); // before the name is visible: var x = x + 1 reads the outer x
        n->info = declare(name);
        block->items.push_back(finish(std::move(n)));
    } while (accept(","));
    if (block->items.size() == 1) return std::move(block->items[0]);
    return finish(std::move(block));
}

std::unique_ptr<FunctionProto> ParserCore::parseFunctionRest(std::string name, bool arrowBody, bool isStatic,
                                                             bool selfNamed) {
    auto proto = std::make_unique<FunctionProto>();
    proto->name = std::move(name);
    proto->line = peek().line;
    proto->isStatic = isStatic;
    // Linked to the enclosing scope, which is how findUpval reaches outer locals. inClass is
    // inherited, so a closure in a method still reads bare names as members.
    Scope s{scope_, proto.get(), scope_ ? scope_->inClass : false};
    if (selfNamed) s.selfName = proto->name;
    scope_ = &s;
    // A function inside a comprehension must not push into the accumulator around it, which
    // belongs to another function, so its body is parsed with yield_ cleared.
    LocalInfo* savedYield = std::exchange(yield_, nullptr);
    if (peek().is("<")) skipTypeParams();
    bool parens = accept("(");
    if (!parens && !arrowBody) error(peek(), "Expected (");
    // An arrow function may have one bare parameter, as in x -> x + 1. Without parentheses the
    // loop below stops after that one and leaves a following comma to the caller.
    if (!parens || !accept(")")) {
        do {
            accept("?");
            std::string param = expectIdent("a parameter name");
            if (accept(":")) parseType();
            // Parsed before the parameter is declared, so a default can use earlier parameters but
            // not its own. A null entry keeps defaults the same length as params.
            NodePtr def = accept("=") ? parseExpr() : nullptr;
            proto->params.push_back(declare(param));
            proto->defaults.push_back(std::move(def));
        } while (parens && accept(","));
        if (parens) expect(")");
    }
    if (arrowBody) {
        expect("->");
        const Token& at = peek();
        // An arrow's body is an expression whose value is the result, so it is wrapped in a
        // return.
        auto r = make<ReturnNode>(at);
        r->value = parseExpr();
        proto->body = finish(std::move(r));
    } else {
        if (accept(":")) parseType();
        proto->body = parseExpr();
    }
    // Points straight at the result when the whole body is one return with a value, as in function
    // f() return 1. With braces the body is a block and this stays unset. The body owns the node.
    if (auto* r = dynamic_cast<ReturnNode*>(proto->body.get()); r && r->value)
        proto->returned = r->value.get();
    // Has to wait until the body is parsed, since a closure anywhere in it may capture a
    // parameter.
    for (size_t i = 0; i < proto->params.size(); ++i) {
        proto->hasDefaults = proto->hasDefaults || proto->defaults[i];
        proto->hasCapturedParams = proto->hasCapturedParams || proto->params[i]->captured;
    }
    yield_ = savedYield;
    scope_ = s.parent;
    return proto;
}

NodePtr ParserCore::parseFunctionExpr(bool statement) {
    const Token& kw = next();
    auto n = make<FunctionNode>(kw);
    std::string name;
    if (peek().kind == Token::Kind::Ident) name = next().text;
    if (statement && !name.empty()) {
        // Blocks open no Scope, so a function named inside a top-level block still counts as
        // global. In nested functions and class code the name becomes a local.
        if (!scope_->parent && !scope_->inClass)
            n->globalName = name;
        else
            n->local = declare(name); // visible in its own body, for recursion
    }
    // Only a function with a local gets selfName; uses of its name in its own body then become
    // self nodes instead of capturing the variable that holds it.
    n->proto = parseFunctionRest(name, false, false, n->local != nullptr);
    return finish(std::move(n));
}

// Scans without consuming and must start at an opening parenthesis, so that the unsigned depth is
// at least 1 before the first closing one. (a, b) -> a gives true, (a + b) * c gives false.
bool ParserCore::arrowAhead() const {
    size_t depth = 0;
    for (size_t i = pos_; i < toks_.size(); ++i) {
        const Token& t = toks_[i];
        if (t.kind == Token::Kind::Eof) return false;
        if (t.is("("))
            ++depth;
        else if (t.is(")") && --depth == 0)
            return i + 1 < toks_.size() && toks_[i + 1].is("->");
    }
    return false;
}

NodePtr ParserCore::parseArrow() {
    const Token& at = peek();
    auto n = make<FunctionNode>(at);
    n->proto = parseFunctionRest("", true, false);
    return finish(std::move(n));
}

NodePtr ParserCore::parseIf() {
    const Token& kw = next();
    auto n = make<IfNode>(kw);
    expect("(");
    n->cond = parseExpr();
    expect(")");
    n->then = wrapYield(parseExpr());
    // In if (a) b; else c the semicolon belongs to the if. It is taken only when else follows;
    // otherwise it stays and ends the statement.
    if (peek().is(";") && peek(1).isIdent("else")) next();
    if (acceptIdent("else")) n->otherwise = wrapYield(parseExpr());
    return finish(std::move(n));
}

// Makes a body deliver its value to the comprehension being parsed, and does nothing outside one.
// In [for (x in xs) if (x > 1) x * 2] parseIf has already wrapped x * 2, so the if itself is
// returned unchanged to parseFor.
NodePtr ParserCore::wrapYield(NodePtr body) {
    if (!yield_) return body;
    if (dynamic_cast<ForInNode*>(body.get()) || dynamic_cast<ForRangeNode*>(body.get()) ||
        dynamic_cast<WhileNode*>(body.get()) || dynamic_cast<IfNode*>(body.get()))
        return body; // their own bodies push
    // A block yields its last item, so the wrapping goes into that item; the earlier ones run
    // without being pushed.
    if (auto* b = dynamic_cast<BlockNode*>(body.get()); b && !b->items.empty()) {
        b->items.back() = wrapYield(std::move(b->items.back()));
        return body;
    }
    // Built by hand because make takes its position from a token, while this node copies it from
    // the body.
    auto p = std::make_unique<PushNode>();
    p->line = body->line;
    p->begin = body->begin;
    p->end = body->end;
    p->acc = yield_;
    p->value = std::move(body);
    return p;
}

NodePtr ParserCore::parseFor() {
    const Token& kw = next();
    expect("(");
    std::string keyName, name = expectIdent("a loop variable");
    // With an arrow the name read first was the key, and the value's name follows.
    if (accept("=>")) {
        keyName = name;
        name = expectIdent("a loop variable");
    }
    if (!acceptIdent("in")) error(peek(), "Expected in");
    // Parsed before the loop variables are declared, so in for (x in x) the second x is the outer
    // one.
    NodePtr iterable = parseExpr();
    expect(")");
    pushBlock();
    LocalInfo* key = keyName.empty() ? nullptr : declare(keyName);
    LocalInfo* var = declare(name);
    NodePtr body = wrapYield(parseExpr());
    popBlock();
    // A literal range such as 0...n gets its own node, which takes over the two ends and discards
    // the interval. With a key the loop stays a general one.
    if (auto* range = dynamic_cast<IntervalNode*>(iterable.get()); range && !key) {
        auto n = make<ForRangeNode>(kw);
        n->var = var;
        n->from = std::move(range->from);
        n->to = std::move(range->to);
        n->body = std::move(body);
        return finish(std::move(n));
    }
    auto n = make<ForInNode>(kw);
    n->key = key;
    n->var = var;
    n->iterable = std::move(iterable);
    n->body = std::move(body);
    return finish(std::move(n));
}

NodePtr ParserCore::parseWhile(bool doWhile) {
    const Token& kw = next();
    auto n = make<WhileNode>(kw);
    n->doWhile = doWhile;
    if (doWhile) {
        n->body = wrapYield(parseExpr());
        // The semicolon in do f(); while (c) ends the body, not the loop.
        accept(";");
        if (!acceptIdent("while")) error(peek(), "Expected while");
    }
    expect("(");
    n->cond = parseExpr();
    expect(")");
    if (!doWhile) n->body = wrapYield(parseExpr());
    return finish(std::move(n));
}

NodePtr ParserCore::parseSwitch() {
    const Token& kw = next();
    auto n = make<SwitchNode>(kw);
    // The parentheses around the subject are optional here, as they are read as part of the
    // expression.
    n->subject = parseExpr();
    expect("{");
    while (!accept("}")) {
        const Token& t = peek();
        auto body = [&] {
            auto b = make<BlockNode>(peek());
            pushBlock();
            // A case body has no closing token of its own: it runs up to the next case, default or
            // closing brace and leaves that for the outer loop.
            while (!peek().isIdent("case") && !peek().isIdent("default") && !peek().is("}")) {
                if (peek().kind == Token::Kind::Eof) error(peek(), "Expected }");
                if (accept(";")) continue;
                NodePtr s = parseStatement();
                endStatement(*s);
                b->items.push_back(std::move(s));
            }
            popBlock();
            return wrapYield(finish(std::move(b)));
        };
        if (acceptIdent("default")) {
            expect(":");
            // default may stand anywhere among the cases; if there are several, the last one
            // replaces the others.
            n->otherwise = body();
            continue;
        }
        if (!acceptIdent("case")) error(t, "Expected case");
        SwitchNode::Case c;
        // Opened before the pattern, so that a captured name is visible to the guard and the body
        // and vanishes after the case.
        pushBlock();
        const Token& first = peek();
        // Decides whether a bare name captures the subject or is compared with it. case n if (n >
        // 3) captures when the current function has no local n; case MAX, or a known local, is a
        // value. The cast keeps islower away from negative char values, for which it is undefined.
        bool lower = first.kind == Token::Kind::Ident && std::islower(uint8_t(first.text[0])) &&
                     first.text != "true" && first.text != "false" && first.text != "null" &&
                     !findLocal(*scope_, first.text) && (peek(1).is(":") || peek(1).isIdent("if"));
        auto endsPattern = [&](int at) { return peek(at).is(":") || peek(at).isIdent("if"); };
        // Leaves both the patterns and the capture empty.
        if (first.isIdent("_") && endsPattern(1)) {
            next();
        } else if (first.isIdent("var") && peek(1).kind == Token::Kind::Ident && endsPattern(2)) {
            next();
            c.capture = declare(next().text);
        } else if (lower) {
            next();
            c.capture = declare(first.text);
        } else {
            // With the bar switched off as an operator, case 1 | 2 is read as two patterns, the
            // same as case 1, 2.
            bool saved = std::exchange(noBar_, true);
            do {
                const Token& at = peek();
                c.patterns.push_back(parseExpr());
                const Node* p = c.patterns.back().get();
                // Compared by value these would never match: refuse rather than skip the case.
                if (dynamic_cast<const VarNode*>(p) || dynamic_cast<const ArrayNode*>(p) ||
                    dynamic_cast<const ObjectNode*>(p) || dynamic_cast<const MapNode*>(p))
                    error(at, "Unsupported case pattern (a value, `_`, a name or `var name`, each with an "
                              "optional guard)");
            } while (accept(",") || accept("|"));
            // Restored before the guard and the body are parsed, where a bar is a bit operator
            // again.
            noBar_ = saved;
        }
        if (acceptIdent("if")) {
            expect("(");
            c.guard = parseExpr();
            expect(")");
        }
        expect(":");
        c.body = body();
        popBlock();
        n->cases.push_back(std::move(c));
    }
    return finish(std::move(n));
}

NodePtr ParserCore::parseTry() {
    const Token& kw = next();
    auto n = make<TryNode>(kw);
    n->body = parseExpr();
    // Allows try f(); catch (e) g(). The semicolon is dropped only when catch follows it.
    while (peek().is(";") && peek(1).isIdent("catch"))
        next();
    while (acceptIdent("catch")) {
        expect("(");
        TryNode::Catch c;
        std::string name = expectIdent("a variable name");
        if (accept(":")) c.type = parseType();
        expect(")");
        // Each handler has its own block, so its variable is invisible to the other handlers and
        // its slot can be reused.
        pushBlock();
        c.var = declare(name);
        c.body = parseExpr();
        popBlock();
        n->catches.push_back(std::move(c));
        while (peek().is(";") && peek(1).isIdent("catch"))
            next();
    }
    if (n->catches.empty()) error(peek(), "Expected catch");
    return finish(std::move(n));
}

NodePtr ParserCore::parseNew() {
    const Token& kw = next();
    auto n = make<NewNode>(kw);
    n->type = parsePath();
    if (accept("<")) {
        do {
            // Kept on the node, unlike the type parameters in annotations, which are read and
            // dropped.
            n->typeParams.push_back(parseType());
        } while (accept(","));
        if (!accept(">")) splitAngle();
    }
    n->args = parseArgs();
    return finish(std::move(n));
}

NodePtr ParserCore::parseCast() {
    const Token& kw = next();
    auto n = make<CastNode>(kw);
    // With parentheses a target type may follow the comma, and is left empty if it does not.
    // Without them the cast covers one unary operand, so cast a + b is (cast a) + b.
    if (peek().is("(")) {
        next();
        n->value = parseExpr();
        if (accept(",")) n->type = parseType();
        expect(")");
    } else {
        n->value = parseUnary();
    }
    return finish(std::move(n));
}

// ---- types, metadata, declarations ----

std::string ParserCore::parsePath() {
    std::string path = expectIdent("a type name");
    // A dot is taken only when a name follows, so for import a.b.* the path ends at a.b and the
    // rest is left to parseDeclaration.
    while (peek().is(".") && peek(1).kind == Token::Kind::Ident) {
        next();
        path += "." + next().text;
    }
    return path;
}

void ParserCore::skipTypeParams() {
    expect("<");
    if (peek().is(">")) {
        next();
        return;
    }
    do {
        parseType();
        if (accept(":")) parseType(); // constraints
    } while (accept(","));
    if (!accept(">")) splitAngle();
}

// Reads a whole type but returns only its path: Map<String, Int> gives "Map". Function types and
// structures have no single name and come back as "Dynamic".
std::string ParserCore::parseType() {
    DepthGuard guard(depth_, peek(), program_->origin);
    std::string name;
    accept("?");
    if (accept("(")) {
        if (!accept(")")) {
            do {
                // Skips the argument's name in a function type such as (x:Int) -> Void.
                if (peek().kind == Token::Kind::Ident && peek(1).is(":")) {
                    next();
                    next();
                }
                parseType();
            } while (accept(","));
            expect(")");
        }
        name = "Dynamic";
    } else if (peek().is("{")) {
        skipBraces();
        name = "Dynamic";
    } else {
        name = parsePath();
        if (peek().is("<")) skipTypeParams();
    }
    if (accept("->")) {
        // Recursing takes in chains such as Int -> Int -> Int, and the guard above bounds their
        // length.
        parseType();
        return "Dynamic";
    }
    return name;
}

void ParserCore::skipMeta() {
    while (peek().is("@")) {
        next();
        accept(":");
        expectIdent("a metadata name");
        if (peek().is("(")) {
            int depth = 0;
            // Arguments are skipped by counting parentheses, not parsed. The first token is the
            // opening one, so the depth is 1 before the condition is tested.
            do {
                if (peek().kind == Token::Kind::Eof) error(peek(), "Expected )");
                if (peek().is("(")) ++depth;
                if (peek().is(")")) --depth;
                next();
            } while (depth > 0);
        }
    }
}

void ParserCore::skipBraces() {
    expect("{");
    int depth = 1;
    while (depth > 0) {
        const Token& t = next();
        // next stays on the last token, so without this test an unclosed brace would loop forever.
        if (t.kind == Token::Kind::Eof) error(t, "Expected }");
        if (t.is("{")) ++depth;
        if (t.is("}")) --depth;
    }
}

NodePtr ParserCore::parseDeclaration() {
    const Token& t = peek();
    // A statement has to produce a node, so a declaration that is read and ignored leaves a plain
    // constant.
    auto nothing = [&] { return make<ConstNode>(t); };
    if (acceptIdent("package")) {
        // Prefixes the full name of the classes that come after it.
        package_ = peek().is(";") ? "" : parsePath();
        expect(";");
        return nothing();
    }
    if (acceptIdent("import") || acceptIdent("using")) {
        parsePath();
        if (accept(".")) expect("*");
        if (acceptIdent("as") || acceptIdent("in")) expectIdent("an alias");
        expect(";");
        return nothing();
    }
    while (acceptIdent("private") || acceptIdent("extern") || acceptIdent("final"))
        skipMeta();
    if (peek().isIdent("class")) return parseClass();
    if (acceptIdent("typedef")) {
        expectIdent("a type name");
        if (peek().is("<")) skipTypeParams();
        expect("=");
        parseType();
        accept(";");
        return nothing();
    }
    if (acceptIdent("interface") || acceptIdent("enum") || acceptIdent("abstract")) {
        // Skips the header whatever it holds, then the body, so nothing of these declarations
        // reaches the program.
        while (!peek().is("{")) {
            if (peek().kind == Token::Kind::Eof) error(peek(), "Expected {");
            next();
        }
        skipBraces();
        return nothing();
    }
    error(peek(), "Expected a declaration");
}

NodePtr ParserCore::parseClass() {
    const Token& kw = next();
    auto decl = std::make_unique<ClassDecl>();
    decl->line = kw.line;
    decl->name = expectIdent("a class name");
    // In package a.b the class C becomes a.b.C. The superclass name is kept as written.
    decl->fullName = package_.empty() ? decl->name : package_ + "." + decl->name;
    if (peek().is("<")) skipTypeParams();
    if (acceptIdent("extends")) {
        decl->superName = parsePath();
        if (peek().is("<")) skipTypeParams();
    }
    while (acceptIdent("implements"))
        parseType();
    expect("{");

    Scope* outer = scope_;
    // Builds a function to which the initialisers of the fields are added in source order, one for
    // the instance and one for the static side. Its body must be a BlockNode, since the cast
    // further down relies on it.
    auto makeInit = [&](bool isStatic) {
        auto p = std::make_unique<FunctionProto>();
        p->name = isStatic ? "static init" : "init";
        p->line = kw.line;
        p->isStatic = isStatic;
        p->body = make<BlockNode>(kw);
        return p;
    };
    decl->instanceInit = makeInit(false);
    decl->staticInit = makeInit(true);
    // No parent scope: initialisers cannot capture locals from the code around the class.
    Scope instanceScope{nullptr, decl->instanceInit.get(), true};
    Scope staticScope{nullptr, decl->staticInit.get(), true};

    while (!accept("}")) {
        if (peek().kind == Token::Kind::Eof) error(peek(), "Expected }");
        if (accept(";")) continue;
        skipMeta();
        bool isStatic = false;
        // Modifiers may come in any order, so the list is searched again after each hit. Only
        // static has an effect. final is a modifier before function or another listed modifier,
        // but in final x = 1 it is the field's own keyword and stays for the test below.
        for (bool more = true; more;) {
            more = false;
            for (const char* m : kModifiers)
                if (peek().isIdent(m) && !(std::string(m) == "final" && peek(1).kind == Token::Kind::Ident &&
                                           !peek(1).isIdent("function") && !peek(1).isIdent("static") &&
                                           !peek(1).isIdent("override") && !peek(1).isIdent("inline") &&
                                           !peek(1).isIdent("public") && !peek(1).isIdent("private"))) {
                    isStatic = isStatic || std::string(m) == "static";
                    next();
                    skipMeta();
                    more = true;
                }
        }
        const Token& t = peek();
        if (acceptIdent("function")) {
            MethodDecl m;
            m.name = peek().isIdent("new") ? next().text : expectIdent("a method name");
            m.isStatic = isStatic;
            // Methods see no locals around them: their bare names are members or globals.
            Scope classLevel{nullptr, nullptr, true};
            scope_ = &classLevel;
            m.proto = parseFunctionRest(m.name, false, isStatic);
            // parseFunctionRest leaves scope_ on classLevel, which is about to go out of scope, so
            // the outer one has to be put back here.
            scope_ = outer;
            decl->methods.push_back(std::move(m));
            continue;
        }
        if (!acceptIdent("var") && !acceptIdent("final")) error(t, "Expected a field or method");
        FieldDecl fd;
        fd.line = peek().line;
        fd.name = expectIdent("a field name");
        fd.isStatic = isStatic;
        if (accept("(")) {
            std::string get = expectIdent("an accessor");
            expect(",");
            std::string set = expectIdent("an accessor");
            expect(")");
            // Only the words get and set turn an accessor on: (get, never) sets the getter and
            // leaves the setter off.
            fd.getter = get == "get";
            fd.setter = set == "set";
        }
        if (accept(":")) parseType();
        if (accept("=")) {
            // The initialiser is parsed in the scope of the function it will be part of, so that
            // its locals take their slots there.
            scope_ = isStatic ? &staticScope : &instanceScope;
            auto init = make<FieldInitNode>(t);
            init->name = fd.name;
            init->isStatic = isStatic;
            init->value = parseExpr();
            static_cast<BlockNode&>(*scope_->proto->body).items.push_back(finish(std::move(init)));
            scope_ = outer;
        }
        accept(";");
        decl->fields.push_back(std::move(fd));
    }
    auto n = make<ClassNode>(kw);
    // The program takes ownership of the declaration just below; the node keeps a plain pointer,
    // taken before the move empties decl.
    n->decl = decl.get();
    program_->classes.push_back(std::move(decl));
    return finish(std::move(n));
}

} // namespace script
