#pragma once

#include "runtime/Collectable.h"

#include <memory>
#include <string>
#include <vector>

namespace script {

class Interp;
class ScriptClass;
class ScriptFunction;
class ScriptState;
struct Node;
struct Program;
using NodePtr = std::unique_ptr<Node>;

enum class Ctl : uint8_t { None, Break, Continue, Return };

// A local variable resolved to a frame slot. A local that a closure captures lives in a Cell, so
// the closure and the frame share it.
struct LocalInfo {
    std::string name;
    int slot = 0;
    bool captured = false;
};

class Cell final : public rt::Object, public rt::Collectable {
  public:
    explicit Cell(rt::Value v) : value(std::move(v)) {}
    rt::Value value;

    rt::Object& object() noexcept override { return *this; }
    void traverse(rt::RefVisitor& visit) const override { visit(value); }
    void clearRefs() override { value = rt::Value(); }
};

// Where a closure finds a captured variable when it is created: a local of the enclosing
// function (its slot) or one of the enclosing closure's own captures.
struct UpvalDesc {
    bool fromParentLocal;
    int index;
};

struct FunctionProto {
    std::string name;
    int line = 0;
    std::vector<LocalInfo*> params;
    std::vector<NodePtr> defaults; // per parameter, null when it has none
    bool hasDefaults = false;
    bool hasCapturedParams = false; // known once the body is parsed
    NodePtr body;
    const Node* returned = nullptr; // the body is `return e`: e, run without the return's bookkeeping
    int slotCount = 0;
    std::vector<UpvalDesc> upvals;
    std::vector<std::unique_ptr<LocalInfo>> locals;
    bool isStatic = false;
    bool callsSuper = false; // a constructor that calls super(...) itself
    bool yieldsLast = false; // top-level code: the value of the last statement is the result
};

// One field of a script class; instance fields keep declaration order, which is their slot order.
struct FieldDecl {
    std::string name;
    bool isStatic = false;
    bool getter = false; // property read through get_<name>
    bool setter = false; // property written through set_<name>
    NodePtr init;
    int line = 0;
};

struct MethodDecl {
    std::string name;
    bool isStatic = false;
    std::unique_ptr<FunctionProto> proto;
};

struct ClassDecl {
    std::string name;
    std::string fullName;
    std::string superName;
    std::vector<FieldDecl> fields;
    std::vector<MethodDecl> methods;
    std::unique_ptr<FunctionProto> instanceInit; // instance field initialisers, run before the constructor
    std::unique_ptr<FunctionProto> staticInit;   // static initialisers, run when the class registers
    int line = 0;
};

// A parsed script: its text (for error messages naming expressions) and its top-level code.
struct Program : std::enable_shared_from_this<Program> {
    std::string origin;
    std::string source;
    std::unique_ptr<FunctionProto> main;
    std::vector<std::unique_ptr<ClassDecl>> classes;
};

// The running state of one call.
struct Frame {
    rt::Value* slots;
    Interp* interp;
    const Program* program;
    const FunctionProto* proto;
    ScriptFunction* fn; // the running closure (captures); null for methods and top-level code
    rt::Object* self;   // `this`; null outside methods and before a compiled base exists
    ScriptState* state; // the script fields of `this`
    ScriptClass* owner; // the class whose method runs
    Ctl ctl = Ctl::None;
    rt::Value ret;
};

// A node of the executable tree. Statements are expressions too, as in Haxe.
struct Node {
    int line = 0;
    int32_t begin = 0, end = 0;
    virtual ~Node() = default;
    virtual rt::Value eval(Frame& f) const = 0;
    // Where the node's value is stored, for reading it without a copy; null when it is computed.
    virtual const rt::Value* peek(Frame&) const { return nullptr; }
};

} // namespace script
