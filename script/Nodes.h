#pragma once

#include "script/Ast.h"
#include "script/GlobalRef.h"
#include "script/Operators.h"
#include "script/ScriptClass.h"

#include <typeinfo>

namespace script {

struct Update;

// A type named in the source: the interpreter's variables first, then lookupType.
rt::Value resolveTypeName(Frame& f, const std::string& name);

// A node that can be assigned to: it finds its place once, reads the old value when the update
// needs it, and stores what the update computes.
struct LvalueNode : Node {
    virtual rt::Value update(Frame& f, const Update& u) const = 0;
};

// What an assignment, compound assignment or increment does with the old value.
struct Update {
    enum class Kind : uint8_t { Set, Op, Incr, NullSet } kind;
    BinOp op = BinOp::Add;
    const Node* rhs = nullptr;
    int delta = 0;
    bool postfix = false;
    bool needsOld() const { return kind != Kind::Set; }
    // Computes the value to store; `result` receives the value of the whole expression.
    rt::Value apply(Frame& f, const rt::Value& old, rt::Value& result) const;
};

// An operand read in place when it is a constant or a local, without a call or a copy.
struct Operand {
    const Node* node = nullptr;
    const rt::Value* constant = nullptr;
    const LocalInfo* local = nullptr;
    bool peekable = false; // a global or a capture
    void bind(const Node* n);
    [[gnu::always_inline]] const rt::Value& get(Frame& f, rt::Value& scratch) const {
        if (constant) return *constant;
        if (local && !local->captured) return f.slots[local->slot];
        if (peekable)
            if (const rt::Value* p = node->peek(f)) return *p;
        return scratch = node->eval(f);
    }
    // Has no side effects, so an operand read in place before it stays valid.
    bool pure() const;
};

struct ConstNode final : Node {
    rt::Value value;
    rt::Value eval(Frame&) const override { return value; }
};

struct LocalNode final : LvalueNode {
    LocalInfo* info;
    rt::Value eval(Frame& f) const override;
    rt::Value update(Frame& f, const Update& u) const override;
    [[gnu::noinline]] rt::Value updateGeneral(Frame& f, const Update& u) const;
    rt::Value* place(Frame& f) const; // the slot, or the cell of a captured local
};

struct UpvalNode final : LvalueNode {
    int index;
    std::string name;
    rt::Value eval(Frame& f) const override;
    const rt::Value* peek(Frame& f) const override;
    rt::Value update(Frame& f, const Update& u) const override;
};

struct GlobalNode final : LvalueNode {
    GlobalRef ref;
    rt::Value eval(Frame& f) const override;
    const rt::Value* peek(Frame& f) const override { return ref.peek(f); }
    rt::Value update(Frame& f, const Update& u) const override;
};

// A bare name inside a class: a field, method or static of the class, a member of its compiled
// base, or else a global. The answer depends on the class of `this`, so it is cached per class.
struct MemberNode final : LvalueNode {
    enum class Kind : uint8_t { ScriptField, Property, ScriptMethod, CompiledMember, Static, Global };
    std::string name;
    GlobalRef global;
    mutable const void* cacheKey = nullptr;
    mutable Kind kind = Kind::Global;
    mutable int slot = -1;
    mutable ScriptClass* staticOwner = nullptr;
    mutable const ScriptClass::Method* method = nullptr;
    rt::Value eval(Frame& f) const override;
    rt::Value update(Frame& f, const Update& u) const override;
    void resolve(Frame& f) const;
};

// A named local function's own name inside its body.
struct SelfNode final : Node {
    rt::Value eval(Frame& f) const override;
};

struct ThisNode final : Node {
    rt::Value eval(Frame& f) const override;
};

// The reflected field last found on an object of one compiled class, so repeated access skips the
// lookup by name. Classes are cached only when their objects keep rt::Object's reflection-based
// field access (script proxies do not).
struct MemberCache {
    mutable const std::type_info* type = nullptr;
    mutable const rt::Member* member = nullptr;
    const rt::Member* find(const rt::Object& o) const { return &typeid(o) == type ? member : nullptr; }
    void fill(rt::Object& o, std::string_view name) const;
};

struct FieldNode final : LvalueNode {
    NodePtr object;
    std::string name;
    bool safe = false; // ?.
    MemberCache cache;
    const LocalInfo* objectLocal = nullptr; // the object is a local: a plain field read needs no copy of it
    rt::Value eval(Frame& f) const override;
    rt::Value update(Frame& f, const Update& u) const override;
    // Everything but a cached field of a local object, kept out of line so that path stays short.
    [[gnu::noinline]] rt::Value general(Frame& f) const;
    [[gnu::noinline]] rt::Value generalUpdate(Frame& f, const Update& u) const;
};

struct IndexNode final : LvalueNode {
    NodePtr object, index;
    rt::Value eval(Frame& f) const override;
    rt::Value update(Frame& f, const Update& u) const override;
};

struct ArrayNode final : Node {
    std::vector<NodePtr> items;
    rt::Value eval(Frame& f) const override;
};

struct MapNode final : Node {
    std::vector<NodePtr> keys, values;
    rt::Value eval(Frame& f) const override;
};

struct ObjectNode final : Node {
    std::vector<std::string> names;
    std::vector<NodePtr> values;
    rt::Value eval(Frame& f) const override;
};

struct UnaryNode final : Node {
    char op; // '-', '!', '~'
    NodePtr operand;
    rt::Value eval(Frame& f) const override;
};

struct BinaryNode final : Node {
    BinOp op;
    NodePtr left, right;
    Operand lhs, rhs;     // bound to left and right once they are final
    bool inPlace = false; // the right operand cannot change what the left one reads
    rt::Value eval(Frame& f) const override;
    [[gnu::noinline]] rt::Value general(Frame& f, const rt::Value& a, const rt::Value& b) const;
};

struct LogicalNode final : Node {
    enum class Kind : uint8_t { And, Or, NullCoalesce } kind;
    NodePtr left, right;
    rt::Value eval(Frame& f) const override;
};

// a...b outside a for loop: an iterator over the Ints.
struct IntervalNode final : Node {
    NodePtr from, to;
    rt::Value eval(Frame& f) const override;
};

struct IsNode final : Node {
    NodePtr value;
    std::string type;
    rt::Value eval(Frame& f) const override;
};

struct AssignNode final : Node {
    NodePtr target; // an LvalueNode
    Update how;
    NodePtr rhs;
    rt::Value eval(Frame& f) const override;
};

struct IfNode final : Node {
    NodePtr cond, then, otherwise;
    rt::Value eval(Frame& f) const override;
};

struct BlockNode final : Node {
    std::vector<NodePtr> items;
    rt::Value eval(Frame& f) const override;
};

struct VarNode final : Node {
    LocalInfo* info;
    NodePtr init;
    rt::Value eval(Frame& f) const override;
};

// A function expression; a named function stores itself in a local or, at the top level of a
// program, in the interpreter's variables.
struct FunctionNode final : Node {
    std::unique_ptr<FunctionProto> proto;
    LocalInfo* local = nullptr;
    std::string globalName;
    rt::Value eval(Frame& f) const override;
};

struct WhileNode final : Node {
    NodePtr cond, body;
    bool doWhile = false;
    rt::Value eval(Frame& f) const override;
};

struct ForRangeNode final : Node {
    LocalInfo* var;
    NodePtr from, to, body;
    rt::Value eval(Frame& f) const override;
};

struct ForInNode final : Node {
    LocalInfo* key = nullptr; // for (k => v in ...)
    LocalInfo* var;
    NodePtr iterable, body;
    rt::Value eval(Frame& f) const override;
};

struct JumpNode final : Node {
    Ctl ctl; // Break or Continue
    rt::Value eval(Frame& f) const override;
};

struct ReturnNode final : Node {
    NodePtr value;
    rt::Value eval(Frame& f) const override;
};

struct ThrowNode final : Node {
    NodePtr value;
    rt::Value eval(Frame& f) const override;
};

struct SwitchNode final : Node {
    struct Case {
        std::vector<NodePtr> patterns; // empty: matches anything (`_`)
        LocalInfo* capture = nullptr;  // case name: binds the subject
        NodePtr guard;
        NodePtr body;
    };
    NodePtr subject;
    std::vector<Case> cases;
    NodePtr otherwise;
    rt::Value eval(Frame& f) const override;
};

struct TryNode final : Node {
    struct Catch {
        LocalInfo* var;
        std::string type; // empty or Dynamic: catches everything
        NodePtr body;
    };
    NodePtr body;
    std::vector<Catch> catches;
    rt::Value eval(Frame& f) const override;
};

struct CallNode final : Node {
    NodePtr callee;
    std::vector<NodePtr> args;
    rt::Value eval(Frame& f) const override;
};

struct MethodCallNode final : Node {
    NodePtr object;
    std::string name;
    std::vector<NodePtr> args;
    bool safe = false;
    rt::Value eval(Frame& f) const override;
};

// foo(...) inside a class, where foo is not a local.
struct MemberCallNode final : Node {
    MemberNode member;
    std::vector<NodePtr> args;
    rt::Value eval(Frame& f) const override;
};

struct SuperCallNode final : Node {
    std::vector<NodePtr> args;
    rt::Value eval(Frame& f) const override;
};

struct SuperMethodNode final : Node {
    std::string name;
    std::vector<NodePtr> args;
    rt::Value eval(Frame& f) const override;
};

struct NewNode final : Node {
    std::string type;
    std::vector<std::string> typeParams;
    std::vector<NodePtr> args;
    rt::Value eval(Frame& f) const override;
};

struct CastNode final : Node {
    NodePtr value;
    std::string type; // empty: unchecked
    rt::Value eval(Frame& f) const override;
};

struct TraceNode final : Node {
    std::vector<NodePtr> args;
    rt::Value eval(Frame& f) const override;
};

struct RegexNode final : Node {
    std::string pattern, flags;
    rt::Value eval(Frame& f) const override;
};

// [for (...) e]: the loop's innermost values are pushed to a hidden local array.
struct ComprehensionNode final : Node {
    LocalInfo* acc;
    NodePtr loop;
    rt::Value eval(Frame& f) const override;
};

struct PushNode final : Node {
    LocalInfo* acc;
    NodePtr value;
    rt::Value eval(Frame& f) const override;
};

// Stores an initialiser's value in a field of the instance or of the class.
struct FieldInitNode final : Node {
    std::string name;
    bool isStatic = false;
    NodePtr value;
    rt::Value eval(Frame& f) const override;
};

struct ClassNode final : Node {
    const ClassDecl* decl;
    rt::Value eval(Frame& f) const override;
};

} // namespace script
